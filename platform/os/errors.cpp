#include "platform/os/errors.h"

#include <cerrno>

namespace os {

std::string ErrorDescription(int number) {
    switch (number) {
    case ErrBadFileName: return "ファイル名が不正です。";
    case ErrFileNotFound: return "ファイルが見つかりません。";
    case ErrDeviceIO: return "デバイス I/O エラーです。";
    case ErrFileAlreadyExists: return "既に同名のファイルが存在します。";
    case ErrDiskFull: return "ディスクの空き容量が不足しています。";
    case ErrBadRecordNumber: return "レコード番号が不正です。";
    case ErrPermissionDenied: return "書き込みできません。";
    case ErrPathFileAccess: return "パス名が無効です。";
    case ErrPathNotFound: return "パスが見つかりません。";
    default: return "アプリケーション定義またはオブジェクト定義のエラーです。";
    }
}

int ErrorNumberFromErrno(int err, bool folderMissing) {
    switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return ErrPermissionDenied;
    case ENOENT:
        return folderMissing ? ErrPathNotFound : ErrFileNotFound;
    case ENOTDIR:
        return ErrPathNotFound;
    case ENAMETOOLONG:
    case EILSEQ:
        return ErrBadFileName;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ErrDiskFull;
    case EIO:
        return ErrDeviceIO;
    case EEXIST:
        return ErrPathFileAccess;
    default:
        // EISDIR, EBUSY, ELOOP, a folder that cannot be reached (a share that is down or gone:
        // ESTALE, EHOSTDOWN, ENOTCONN, ETIMEDOUT...) and anything else: the path cannot be used.
        return ErrPathFileAccess;
    }
}

IoError::IoError(int number, std::string path)
    : ombrel::Error(ErrorDescription(number) + (path.empty() ? std::string() : " (" + path + ")")),
      number_(number),
      path_(std::move(path)),
      description_(ErrorDescription(number)) {}

}  // namespace os
