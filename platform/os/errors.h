#pragma once
// File errors carry the numbers the programs' messages show.
#include <string>

#include "platform/base/error.h"

namespace os {

enum ErrorNumber : int {
    ErrBadFileName = 52,      // "ファイル名が不正です。"
    ErrFileNotFound = 53,     // "ファイルが見つかりません。"
    ErrDeviceIO = 57,         // "デバイス I/O エラーです。"
    ErrFileAlreadyExists = 58,// "既に同名のファイルが存在します。" (renaming onto an existing name)
    ErrDiskFull = 61,         // "ディスクの空き容量が不足しています。"
    ErrBadRecordNumber = 63,  // "レコード番号が不正です。" (a record number below 1)
    ErrPermissionDenied = 70, // "書き込みできません。"
    ErrPathFileAccess = 75,   // "パス名が無効です。"
    ErrPathNotFound = 76,     // "パスが見つかりません。"
};

// The description of an error number (the texts above; other numbers get a generic text).
std::string ErrorDescription(int number);

// Maps an errno value to the error number; `folderMissing` tells ENOENT of a folder (76) from
// ENOENT of a file in an existing folder (53).
int ErrorNumberFromErrno(int err, bool folderMissing = false);

class IoError : public ombrel::Error {
public:
    IoError(int number, std::string path);
    int number() const { return number_; }
    const std::string& path() const { return path_; }   // Windows form
    const std::string& description() const { return description_; }
private:
    int number_;
    std::string path_;
    std::string description_;
};

}  // namespace os
