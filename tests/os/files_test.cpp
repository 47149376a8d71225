#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/os/internal.h"
#include "platform/os/shell.h"
#include "platform/text/dates.h"
#include "tests/os/fixture.h"
#include "tests/support/faults.h"

namespace {

using testsupport::AfterBytes;
using testsupport::AfterCalls;
using testsupport::Io;
using testsupport::IoFault;
using testsupport::ReadNativeFile;
using testsupport::TempDir;
using testsupport::WriteNativeFile;

class Files : public ::testing::Test {
protected:
    TempDir tmp;
    testsupport::ScopedConfig config{tmp};
};

// The error number an operation fails with; 0 when it does not fail.
int ErrorOf(const std::function<void()>& op) {
    try {
        op();
    } catch (const os::IoError& e) {
        return e.number();
    }
    return 0;
}

// Every entry of a native folder, hidden ones included.
std::vector<std::string> Entries(const std::string& native) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(native)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Errors, NumbersAndTexts) {
    struct Case {
        int err;
        bool folderMissing;
        int number;
    };
    for (const Case& c : std::initializer_list<Case>{
             {EACCES, false, 70}, {EPERM, false, 70}, {EROFS, false, 70}, {ETXTBSY, false, 70},
             {EISDIR, false, 75}, {EBUSY, false, 75}, {ELOOP, false, 75}, {EHOSTDOWN, false, 75},
             {ESTALE, false, 75}, {ENOENT, false, 53}, {ENOENT, true, 76}, {ENOTDIR, false, 76},
             {ENAMETOOLONG, false, 52}, {EILSEQ, false, 52}, {ENOSPC, false, 61}, {EDQUOT, false, 61},
             {EIO, false, 57},
         })
        EXPECT_EQ(os::ErrorNumberFromErrno(c.err, c.folderMissing), c.number) << c.err;

    struct Text {
        int number;
        std::string_view description;
    };
    for (const Text& t : std::initializer_list<Text>{
             {70, "書き込みできません。"},
             {75, "パス名が無効です。"},
             {53, "ファイルが見つかりません。"},
             {76, "パスが見つかりません。"},
             {52, "ファイル名が不正です。"},
             {61, "ディスクの空き容量が不足しています。"},
             {57, "デバイス I/O エラーです。"},
         }) {
        EXPECT_EQ(os::ErrorDescription(t.number), t.description);
        os::IoError e(t.number, "Z:\\x");
        EXPECT_EQ(e.description(), t.description);
        EXPECT_EQ(e.path(), "Z:\\x");
    }
}

TEST_F(Files, RecordFileCreatesReadsBeyondEndAndExtends) {
    std::string path = tmp.win("Zaseki.tmp");
    {
        os::RecordFile f(path, 4);   // opened for writing: created empty when missing
        EXPECT_EQ(f.recordCount(), 0);
        EXPECT_EQ(f.read(7), std::string(4, '\0'));
        f.close();
    }
    EXPECT_EQ(tmp.bytes("Zaseki.tmp"), "");

    os::WriteRecord(path, 4, 3, "CCCC");
    EXPECT_EQ(tmp.bytes("Zaseki.tmp"), std::string(8, '\0') + "CCCC");
    os::WriteRecord(path, 4, 1, "AAAA");
    EXPECT_EQ(os::ReadRecord(path, 4, 1), "AAAA");
    EXPECT_EQ(os::ReadRecord(path, 4, 2), std::string(4, '\0'));
    EXPECT_EQ(os::ReadRecord(path, 4, 4), std::string(4, '\0'));

    // A truncated last record reads with NUL bytes for the missing part.
    tmp.put("Short.tmp", "AAAABB");
    os::RecordFile f(tmp.win("Short.tmp"), 4);
    EXPECT_EQ(f.recordCount(), 1);
    EXPECT_EQ(f.byteLength(), 6);
    EXPECT_EQ(f.read(2), std::string("BB") + std::string(2, '\0'));
    EXPECT_EQ(ErrorOf([&] { f.read(0); }), os::ErrBadRecordNumber);
}

// Only the bytes the file holds: a record the file ends inside reads and is written back as its
// present part, one beyond the end as nothing, and the file keeps its length.
TEST_F(Files, RecordFileReadsAndWritesThePresentPartOfARecord) {
    tmp.put("Short.tmp", "AAAABB");
    os::RecordFile f(tmp.win("Short.tmp"), 4);
    EXPECT_EQ(f.readPresent(1), "AAAA");
    EXPECT_EQ(f.readPresent(2), "BB");
    EXPECT_EQ(f.readPresent(3), "");
    f.writePart(2, "CC");
    f.close();
    EXPECT_EQ(tmp.bytes("Short.tmp"), "AAAACC");
}

// Opening a record file only to read it never creates it: a missing file, a missing folder and a
// folder of that name fail with their numbers and leave the folder as it was.
TEST_F(Files, OpeningARecordFileToReadNeverCreatesIt) {
    std::filesystem::create_directories(tmp.nativePath("Zaseki.tmp"));
    const std::vector<std::string> before = Entries(tmp.native());
    struct Case {
        std::string path;
        int error;
    };
    for (const Case& c : std::initializer_list<Case>{
             {tmp.win("Tuki.tmp"), os::ErrFileNotFound},
             {tmp.win("DATA\\Tuki.tmp"), os::ErrPathNotFound},
             {tmp.win("Zaseki.tmp"), os::ErrPathFileAccess},
         }) {
        EXPECT_EQ(ErrorOf([&] { os::RecordFile f(c.path, 4, false); }), c.error) << c.path;
        EXPECT_EQ(ErrorOf([&] { os::ReadRecord(c.path, 4, 1); }), c.error) << c.path;
    }
    EXPECT_EQ(Entries(tmp.native()), before);
}

// A look at a path that the test makes fail is a failed check with the number of its error, for
// CheckPath and for the look before an open.
TEST_F(Files, InjectedCheckFaultFailsTheLook) {
    WriteNativeFile(tmp.nativePath("Kinmu.tmp"), "AAAA");
    {
        IoFault stale(Io::Check, testsupport::ForCalls{1}, ESTALE);
        const os::PathCheck check = os::CheckPath(tmp.win("Kinmu.tmp"));
        EXPECT_EQ(check.state, os::PathState::CheckFailed);
        EXPECT_EQ(check.error, os::ErrPathFileAccess);
        EXPECT_EQ(os::ReadRecord(tmp.win("Kinmu.tmp"), 4, 1), "AAAA");   // only the first look failed
    }
    IoFault io(Io::Check, AfterCalls{0}, EIO);
    EXPECT_EQ(ErrorOf([&] { os::WriteRecord(tmp.win("Kinmu.tmp"), 4, 1, "BBBB"); }), os::ErrDeviceIO);
    EXPECT_EQ(ReadNativeFile(tmp.nativePath("Kinmu.tmp")), "AAAA");
}

// Tests run as root in CI: the layer must refuse a read-only file itself.
TEST_F(Files, ReadOnlyFileRefusesWritesEvenForRoot) {
    std::string path = tmp.win("Alldata.tmp");
    os::WriteRecord(path, 4, 1, "AAAA");
    tmp.put("other.txt", "x");
    os::SetReadOnly(path, true);
    EXPECT_TRUE(os::IsReadOnly(path));

    EXPECT_EQ(ErrorOf([&] { os::RecordFile f(path, 4); }), os::ErrPermissionDenied);
    EXPECT_EQ(ErrorOf([&] { os::WriteRecord(path, 4, 1, "BBBB"); }), 70);
    EXPECT_EQ(ErrorOf([&] { os::WriteAllBytesAtomic(path, "x"); }), 70);
    EXPECT_EQ(ErrorOf([&] { os::AppendTextLines(path, {"x"}); }), 70);
    EXPECT_EQ(ErrorOf([&] { os::CopyFile(tmp.win("other.txt"), path); }), 70);
    EXPECT_EQ(ErrorOf([&] { os::DeleteFile(path); }), 70);
    EXPECT_EQ(ErrorOf([&] { os::TestOpenForWrite(path); }), 70);
    EXPECT_EQ(os::ReadRecord(path, 4, 1), "AAAA");   // reading still works

    os::SetReadOnly(path, false);
    EXPECT_FALSE(os::IsReadOnly(path));
    os::WriteRecord(path, 4, 1, "BBBB");
    EXPECT_EQ(os::ReadRecord(path, 4, 1), "BBBB");
}

TEST_F(Files, FolderWithoutWritePermissionRefusesNewEntries) {
    std::filesystem::create_directories(tmp.nativePath("ro"));
    tmp.put("ro/old.txt", "old");
    chmod(tmp.nativePath("ro").c_str(), 0555);
    EXPECT_EQ(ErrorOf([&] { os::TestOpenForWrite(tmp.win("ro\\new.txt")); }), 70);
    EXPECT_EQ(ErrorOf([&] { os::WriteTextLines(tmp.win("ro\\old.txt"), {"new"}); }), 70);
    EXPECT_EQ(ErrorOf([&] { os::DeleteFile(tmp.win("ro\\old.txt")); }), 70);
    EXPECT_EQ(ErrorOf([&] { os::MakeDir(tmp.win("ro\\sub")); }), 70);
    EXPECT_FALSE(os::PathExists(tmp.win("ro\\new.txt")));
    EXPECT_EQ(tmp.bytes("ro/old.txt"), "old");
}

TEST_F(Files, ErrorNumbersOfOperations) {
    std::filesystem::create_directories(tmp.nativePath("dir/full"));
    tmp.put("dir/full/x.txt", "x");
    tmp.put("a.txt", "a");
    tmp.put("b.txt", "b");
    struct Case {
        const char* what;
        std::function<void()> op;
        int number;
    };
    std::vector<Case> cases = {
        {"missing file", [&] { os::ReadAllBytes(tmp.win("nothing.txt")); }, 53},
        {"missing folder", [&] { os::ReadAllBytes(tmp.win("nofolder\\x.txt")); }, 76},
        {"record file in missing folder", [&] { os::RecordFile f(tmp.win("nofolder\\x.tmp"), 4); }, 76},
        {"folder as file", [&] { os::ReadAllBytes(tmp.win("dir")); }, 75},
        {"record file on a folder", [&] { os::RecordFile f(tmp.win("dir"), 4); }, 75},
        {"bad name", [&] { os::ReadAllBytes(tmp.win("a*b.txt")); }, 52},
        {"empty path", [&] { os::FileLen(""); }, 52},
        {"unmapped drive", [&] { os::ReadAllBytes("Q:\\x.txt"); }, 76},
        {"too long a name", [&] { os::WriteAllBytesAtomic(tmp.win(std::string(300, 'n')), "x"); }, 52},
        {"folder exists", [&] { os::MakeDir(tmp.win("dir")); }, 75},
        {"folder not empty", [&] { os::RemoveDir(tmp.win("dir")); }, 75},
        {"rename onto another file", [&] { os::RenameFile(tmp.win("a.txt"), tmp.win("B.TXT")); }, 58},
        {"delete missing", [&] { os::DeleteFile(tmp.win("nothing.txt")); }, 53},
        {"copy missing", [&] { os::CopyFile(tmp.win("nothing.txt"), tmp.win("c.txt")); }, 53},
        {"copy into missing folder", [&] { os::CopyFile(tmp.win("a.txt"), tmp.win("nofolder\\c.txt")); }, 76},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.op), c.number) << c.what;
    EXPECT_EQ(tmp.bytes("b.txt"), "b");
}

TEST_F(Files, TextLinesInCp932) {
    // "行き先" in CP932, then lines ending in CR LF, LF and CR, and a last line without an ending.
    tmp.put("t.ini", "\x8d\x73\x82\xab\x90\xe6\r\nb\nc\rd\r\n\r\nlast");
    EXPECT_EQ(os::ReadTextLines(tmp.win("t.ini")),
              (std::vector<std::string>{"行き先", "b", "c", "d", "", "last"}));
    tmp.put("e.ini", "");
    EXPECT_TRUE(os::ReadTextLines(tmp.win("e.ini")).empty());
    tmp.put("n.ini", "one\r\n");
    EXPECT_EQ(os::ReadTextLines(tmp.win("n.ini")), std::vector<std::string>{"one"});

    os::WriteTextLines(tmp.win("w.ini"), {"行き先", "", "x"});
    EXPECT_EQ(tmp.bytes("w.ini"), "\x8d\x73\x82\xab\x90\xe6\r\n\r\nx\r\n");
    os::AppendTextLines(tmp.win("w.ini"), {"y"});
    os::AppendTextLines(tmp.win("new.ini"), {"z"});
    EXPECT_EQ(tmp.bytes("w.ini"), "\x8d\x73\x82\xab\x90\xe6\r\n\r\nx\r\ny\r\n");
    EXPECT_EQ(tmp.bytes("new.ini"), "z\r\n");
}

// A rewrite that fails on the way (the disk fills up) leaves the earlier file whole and no
// temporary file behind.
TEST_F(Files, FailedRewriteLeavesTheFileWhole) {
    os::WriteTextLines(tmp.win("個人情報.ini"), {"[ID    ]12", "[NAME  ]山田"});
    const testsupport::Snapshot before = tmp.snapshot();

    {
        IoFault full(Io::Write, AfterBytes{5});
        EXPECT_EQ(ErrorOf([&] { os::WriteTextLines(tmp.win("個人情報.ini"), {"[ID    ]13", "[NAME  ]鈴木"}); }),
                  os::ErrDiskFull);
    }
    {
        IoFault broken(Io::Write, AfterBytes{0}, EIO);
        EXPECT_EQ(ErrorOf([&] { os::WriteAllBytesAtomic(tmp.win("個人情報.ini"), "x"); }), os::ErrDeviceIO);
    }
    {
        IoFault full(Io::Write, AfterBytes{3});
        EXPECT_EQ(ErrorOf([&] { os::CopyFile(tmp.win("個人情報.ini"), tmp.win("copy.ini")); }), 61);
    }
    // A share that drops the file when it is closed, or refuses the final rename.
    {
        IoFault share(Io::Close, AfterCalls{0}, EIO);
        EXPECT_EQ(ErrorOf([&] { os::WriteTextLines(tmp.win("個人情報.ini"), {"x"}); }), os::ErrDeviceIO);
    }
    {
        IoFault share(Io::Rename, AfterCalls{0}, EACCES);
        EXPECT_EQ(ErrorOf([&] { os::WriteTextLines(tmp.win("個人情報.ini"), {"x"}); }), 70);
    }

    EXPECT_TRUE(testsupport::SameBytes(before, tmp.snapshot()));
}

// Record files report a failed read, write or close with its number; a record written before the
// failure stays.
TEST_F(Files, RecordFileFailuresCarryTheirNumbers) {
    const std::string path = tmp.win("Zaseki.tmp");
    os::WriteRecord(path, 4, 1, "AAAA");
    {
        IoFault failing(Io::Read, AfterBytes{2}, EIO);
        EXPECT_EQ(ErrorOf([&] { os::ReadRecord(path, 4, 1); }), os::ErrDeviceIO);
        EXPECT_EQ(ErrorOf([&] { os::ReadAllBytes(path); }), os::ErrDeviceIO);
    }
    {
        IoFault full(Io::Write, AfterCalls{1});
        os::RecordFile f(path, 4);
        f.write(2, "BBBB");
        EXPECT_EQ(ErrorOf([&] { f.write(3, "CCCC"); }), os::ErrDiskFull);
        EXPECT_EQ(full.calls(), 2);
        EXPECT_EQ(full.failures(), 1);
    }
    {
        IoFault share(Io::Close, AfterCalls{0}, EIO);
        EXPECT_EQ(ErrorOf([&] { os::WriteRecord(path, 4, 3, "DDDD"); }), os::ErrDeviceIO);
        EXPECT_EQ(ErrorOf([&] { os::AppendTextLines(tmp.win("log.txt"), {"x"}); }), os::ErrDeviceIO);
    }
    EXPECT_EQ(tmp.bytes("Zaseki.tmp"), "AAAABBBBDDDD");
}

// Faults nest: the newest is asked first; each ends with its object.
TEST_F(Files, FaultsNestAndEndWithTheirScope) {
    const std::string path = tmp.win("a.tmp");
    IoFault outer(Io::Write, AfterBytes{8});
    {
        IoFault inner(Io::Rename, AfterCalls{0}, EACCES);
        EXPECT_EQ(ErrorOf([&] { os::WriteAllBytesAtomic(path, "1234"); }), 70);
        EXPECT_EQ(ErrorOf([&] { os::RenameFile(tmp.win("x"), tmp.win("y")); }), 53);   // no such file: never asked
    }
    os::WriteAllBytesAtomic(path, "5678");                      // the bytes 1 to 4 went through above
    EXPECT_EQ(ErrorOf([&] { os::WriteAllBytesAtomic(path, "9"); }), os::ErrDiskFull);
    EXPECT_EQ(tmp.bytes("a.tmp"), "5678");
}

// Another PC holding the file refuses the rename for a moment: the rewrite tries again. When it
// keeps refusing, the rewrite fails with its number, the temporary file goes and the file stays.
TEST_F(Files, RewriteRetriesARefusedRenameThenReports) {
    WriteNativeFile(tmp.nativePath("Path.ini"), "old");
    WriteNativeFile(tmp.nativePath("Velkor.exe"), "new image");
    std::vector<std::string> entries = Entries(tmp.native());

    {
        IoFault held(Io::Rename, testsupport::ForCalls{2}, EBUSY);
        os::WriteTextLines(tmp.win("Path.ini"), {"new"});
        EXPECT_EQ(held.failures(), 2);
    }
    EXPECT_EQ(ReadNativeFile(tmp.nativePath("Path.ini")), "new\r\n");
    {
        IoFault held(Io::Rename, AfterCalls{0}, EBUSY);
        EXPECT_EQ(ErrorOf([&] { os::WriteTextLines(tmp.win("Path.ini"), {"newer"}); }), os::ErrPathFileAccess);
        EXPECT_EQ(ErrorOf([&] { os::CopyFile(tmp.win("Velkor.exe"), tmp.win("Path.ini")); }), os::ErrPathFileAccess);
    }
    {
        IoFault refused(Io::Rename, AfterCalls{0}, EACCES);
        EXPECT_EQ(ErrorOf([&] { os::WriteAllBytesAtomic(tmp.win("Path.ini"), "x"); }), os::ErrPermissionDenied);
    }
    EXPECT_EQ(ReadNativeFile(tmp.nativePath("Path.ini")), "new\r\n");
    EXPECT_EQ(Entries(tmp.native()), entries);
}

// A rename never replaces an entry, also on a file system without the no-replace rename (a network
// share): there the file gets its new name by a hard link, and without hard links by a copy into a
// file created only when new. Another PC's file that appears under the name just before the rename
// stays as it is, and the renamed file keeps its old name.
TEST_F(Files, RenameNeverReplacesWhereTheFileSystemLacksTheNoReplaceRename) {
    struct Case {
        const char* fileSystem;
        int noReplace, link;   // the errno each step fails with; 0: it works
        bool sameFile;         // the file keeps its identity (no copy)
    };
    for (const Case& c : std::initializer_list<Case>{
             {"with the no-replace rename", 0, 0, true},
             {"without it", EINVAL, 0, true},
             {"without it or hard links", ENOSYS, EPERM, false},
         }) {
        SCOPED_TRACE(c.fileSystem);
        std::filesystem::remove_all(tmp.nativePath("Memo"));
        std::filesystem::create_directories(tmp.nativePath("Memo/sub"));
        auto put = [&](const std::string& name, const std::string& bytes) {
            WriteNativeFile(tmp.nativePath("Memo/" + name), bytes);
        };
        auto bytes = [&](const std::string& name) { return ReadNativeFile(tmp.nativePath("Memo/" + name)); };
        put(".memo.tmp", "new memo");
        put("sub/x.txt", "x");
        chmod(tmp.nativePath("Memo/.memo.tmp").c_str(), 0640);
        const double stamp = text::DateSerial(2024, 6, 3) + text::TimeSerial(9, 7, 0);
        os::SetFileDateTime(tmp.win("Memo\\.memo.tmp"), stamp);
        struct stat before;
        ASSERT_EQ(stat(tmp.nativePath("Memo/.memo.tmp").c_str(), &before), 0);

        std::optional<IoFault> noReplace, noLinks;
        if (c.noReplace) noReplace.emplace(Io::RenameNoReplace, AfterCalls{0}, c.noReplace);
        if (c.link) noLinks.emplace(Io::Link, AfterCalls{0}, c.link);

        // Another PC's memo appears under the name between the look and the rename.
        {
            testsupport::BeforeIo other(Io::RenameNoReplace, [&] { put("a.txt", "other PC"); });
            EXPECT_EQ(ErrorOf([&] { os::RenameFile(tmp.win("Memo\\.memo.tmp"), tmp.win("Memo\\a.txt")); }),
                      os::ErrFileAlreadyExists);
            EXPECT_TRUE(other.happened());
        }
        EXPECT_EQ(bytes("a.txt"), "other PC");
        EXPECT_EQ(bytes(".memo.tmp"), "new memo");
        EXPECT_EQ(ErrorOf([&] { os::RenameFile(tmp.win("Memo\\.memo.tmp"), tmp.win("Memo\\A.TXT")); }),
                  os::ErrFileAlreadyExists);

        // A free name: the file with its bytes, permissions and write time, and nothing left of the
        // old name.
        os::RenameFile(tmp.win("Memo\\.memo.tmp"), tmp.win("Memo\\b.txt"));
        EXPECT_EQ(Entries(tmp.nativePath("Memo")), (std::vector<std::string>{"a.txt", "b.txt", "sub"}));
        EXPECT_EQ(bytes("b.txt"), "new memo");
        struct stat after;
        ASSERT_EQ(stat(tmp.nativePath("Memo/b.txt").c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 0777, 0640u);
        EXPECT_EQ(after.st_nlink, 1u);
        EXPECT_EQ(after.st_ino == before.st_ino, c.sameFile);
        EXPECT_EQ(text::FormatDateTime(os::FileDateTime(tmp.win("Memo\\b.txt"))), "2024/06/03 09:07:00");

        // A change of case only renames the same file; a folder moves with its files and never
        // replaces an entry either.
        os::RenameFile(tmp.win("Memo\\b.txt"), tmp.win("Memo\\B.TXT"));
        EXPECT_EQ(bytes("B.TXT"), "new memo");
        {
            testsupport::BeforeIo other(Io::RenameNoReplace, [&] { put("c", "other PC"); });
            EXPECT_EQ(ErrorOf([&] { os::RenameFile(tmp.win("Memo\\sub"), tmp.win("Memo\\c")); }),
                      os::ErrFileAlreadyExists);
        }
        os::RenameFile(tmp.win("Memo\\sub"), tmp.win("Memo\\moved"));
        EXPECT_EQ(Entries(tmp.nativePath("Memo")), (std::vector<std::string>{"B.TXT", "a.txt", "c", "moved"}));
        EXPECT_EQ(bytes("moved/x.txt"), "x");
        EXPECT_EQ(bytes("c"), "other PC");
    }
}

// The copy of a file system without the no-replace rename or hard links that fails on the way
// leaves nothing under the new name, and the file under its old one.
TEST_F(Files, FailedCopyUnderTheNewNameLeavesNothingThere) {
    IoFault noReplace(Io::RenameNoReplace, AfterCalls{0}, EINVAL);
    IoFault noLinks(Io::Link, AfterCalls{0}, EOPNOTSUPP);
    tmp.put(".memo.tmp", "new memo");
    const std::vector<std::string> entries = Entries(tmp.native());
    auto rename = [&] { return ErrorOf([&] { os::RenameFile(tmp.win(".memo.tmp"), tmp.win("a.txt")); }); };
    {
        IoFault full(Io::Write, AfterBytes{3});
        EXPECT_EQ(rename(), os::ErrDiskFull);
    }
    {
        IoFault share(Io::Close, AfterCalls{0}, EIO);
        EXPECT_EQ(rename(), os::ErrDeviceIO);
    }
    EXPECT_EQ(Entries(tmp.native()), entries);
    EXPECT_EQ(tmp.bytes(".memo.tmp"), "new memo");
}

// The temporary file of a rewrite is hidden and unique, and none of the listings the programs
// make by wildcard (memos, groups, path files, rota files, records, texts) can pick it up.
TEST_F(Files, RewriteTemporaryNameMatchesNoListing) {
    std::string name = os::detail::RewriteTempName();
    EXPECT_EQ(name.front(), '.');
    EXPECT_NE(os::detail::RewriteTempName(), name);
    for (std::string_view pattern : {"*.tmp", "*.ini", "*.txt", "*.csv", "*.exe", "*.xls", "*_*.txt", "*_*.ini",
                                     "MemoPtn*.ini", "Group_*.ini", "Path*.ini", "Touban*.tmp", "A*.ini"})
        EXPECT_FALSE(os::MatchesPattern(name, pattern)) << name << " " << pattern;
}

// Only a name that is not there is missing; a check that fails for another reason (here a link
// that loops, a name too long, a name Windows refuses) is a failed check with its error number.
TEST_F(Files, CheckPathTellsMissingFromAFailedCheck) {
    using S = os::PathState;
    std::filesystem::create_directories(tmp.nativePath("Data"));
    WriteNativeFile(tmp.nativePath("Data/Zaseki.tmp"), "x");
    WriteNativeFile(tmp.nativePath("a.txt"), "a");
    std::filesystem::create_symlink("loop", tmp.nativePath("loop"));
    struct Case {
        std::string path;
        S state;
        int error;
    };
    for (const Case& c : std::vector<Case>{
             {tmp.win("DATA\\zaseki.TMP"), S::File, 0},
             {tmp.win("data"), S::Folder, 0},
             {tmp.win("Data\\Alldata.tmp"), S::Missing, os::ErrFileNotFound},
             {tmp.win("NoFolder\\Alldata.tmp"), S::Missing, os::ErrPathNotFound},
             {tmp.win("a.txt\\Alldata.tmp"), S::Missing, os::ErrPathNotFound},
             {"Q:\\DATA\\Alldata.tmp", S::Missing, os::ErrPathNotFound},
             {tmp.win("loop"), S::CheckFailed, os::ErrPathFileAccess},
             {tmp.win("loop\\Alldata.tmp"), S::CheckFailed, os::ErrPathFileAccess},
             {tmp.win(std::string(300, 'n')), S::CheckFailed, os::ErrBadFileName},
             {tmp.win("a|b.tmp"), S::CheckFailed, os::ErrBadFileName},
         }) {
        os::PathCheck check = os::CheckPath(c.path);
        EXPECT_EQ(check.state, c.state) << c.path;
        EXPECT_EQ(check.error, c.error) << c.path;
        EXPECT_EQ(os::FileExists(c.path), c.state == S::File) << c.path;
    }
}

// No file handle left: a new open fails with EMFILE until the object goes.
class NoFileHandlesLeft {
public:
    NoFileHandlesLeft() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        struct rlimit none = saved_;
        none.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoFileHandlesLeft() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    struct rlimit saved_;
};

// A name spelled in another case is looked up in its folder's listing; a listing that fails is a
// failed check, never a missing file (a share that drops would otherwise read as empty).
TEST_F(Files, FailedLookupWithoutRegardToCaseIsNotMissing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer runtime needs free file handles for its own checks";
#endif
    std::filesystem::create_directories(tmp.nativePath("Data"));
    WriteNativeFile(tmp.nativePath("Data/Zaseki.tmp"), "x");
    os::PathCheck check;
    int recordFileError = 0;
    {
        NoFileHandlesLeft limit;
        check = os::CheckPath(tmp.win("Data\\ZASEKI.TMP"));
        recordFileError = ErrorOf([&] { os::RecordFile f(tmp.win("Data\\ZASEKI.TMP"), 4); });
    }
    EXPECT_EQ(check.state, os::PathState::CheckFailed);
    EXPECT_EQ(check.error, os::ErrPathFileAccess);
    EXPECT_EQ(recordFileError, os::ErrPathFileAccess);
    EXPECT_EQ(Entries(tmp.nativePath("Data")), std::vector<std::string>{"Zaseki.tmp"});
}

TEST_F(Files, RewriteKeepsPermissionsAndLinks) {
    tmp.put("real.ini", "old");
    chmod(tmp.nativePath("real.ini").c_str(), 0640);
    std::filesystem::create_symlink("real.ini", tmp.nativePath("link.ini"));
    os::WriteTextLines(tmp.win("link.ini"), {"new"});
    EXPECT_TRUE(std::filesystem::is_symlink(tmp.nativePath("link.ini")));
    EXPECT_EQ(tmp.bytes("real.ini"), "new\r\n");
    struct stat st;
    stat(tmp.nativePath("real.ini").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // The group stays too, where the writer may set it (root always may).
    if (geteuid() == 0) {
        ASSERT_EQ(chown(tmp.nativePath("real.ini").c_str(), static_cast<uid_t>(-1), 4242), 0);
        os::WriteTextLines(tmp.win("real.ini"), {"newer"});
        stat(tmp.nativePath("real.ini").c_str(), &st);
        EXPECT_EQ(st.st_gid, 4242u);
        EXPECT_EQ(st.st_mode & 0777, 0640u);
    }
}

TEST_F(Files, ListingInNameOrderWithoutRegardToCase) {
    for (const char* name : {"b.txt", "A.TXT", "c.ini", "a.txt.bak", ".hidden.txt", "Memo 1.txt"})
        tmp.put(name, "");
    std::filesystem::create_directories(tmp.nativePath("Sub"));
    std::filesystem::create_directories(tmp.nativePath("dir.txt"));
    std::filesystem::create_directories(tmp.nativePath(".svn"));

    EXPECT_EQ(os::ListDir(tmp.win(), "*.TXT"), (std::vector<std::string>{"A.TXT", "b.txt", "Memo 1.txt"}));
    EXPECT_EQ(os::ListDir(tmp.win(), "?.*"), (std::vector<std::string>{"A.TXT", "a.txt.bak", "b.txt", "c.ini"}));
    EXPECT_EQ(os::ListDir(tmp.win(), "*.*", true), (std::vector<std::string>{"config", "dir.txt", "Sub"}));
    EXPECT_EQ(os::ListDir(tmp.win("SUB")), std::vector<std::string>{});
    EXPECT_EQ(os::ListDir(tmp.win("missing")), std::vector<std::string>{});
    EXPECT_EQ(os::ListDir("Q:\\Memo"), std::vector<std::string>{});   // a drive without mapping

    std::vector<std::string> all;
    for (const os::DirEntry& e : os::ReadDir(tmp.win())) all.push_back(e.name);
    EXPECT_EQ(all.front(), ".hidden.txt");
    EXPECT_EQ(all.size(), 10u);
}

TEST_F(Files, PatternMatching) {
    struct Case {
        std::string_view name, pattern;
        bool match;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Group_営業.ini", "Group_*.ini", true},
             {"group_x.INI", "Group_*.ini", true},
             {"Group_.ini", "Group_*.ini", true},
             {"Group_x.ini.bak", "Group_*.ini", false},
             {"Path0001.ini", "Path*.ini", true},
             {"Path.ini", "Path?.ini", false},
             {"行き先.exe", "???.EXE", true},
             {"noext", "*.*", true},
             {"abc", "a*c*", true},
             {"abc", "a*d", false},
         })
        EXPECT_EQ(os::MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST_F(Files, OperationsFindMixedCaseNames) {
    std::filesystem::create_directories(tmp.nativePath("Data"));
    tmp.put("Data/Kinmu.tmp", "kinmu");
    EXPECT_TRUE(os::FileExists(tmp.win("DATA\\KINMU.TMP")));
    EXPECT_TRUE(os::DirExists(tmp.win("data")));
    EXPECT_EQ(os::FileLen(tmp.win("data\\kinmu.tmp")), 5);
    os::CopyFile(tmp.win("DATA\\kinmu.TMP"), tmp.win("data\\Copy.tmp"));
    EXPECT_EQ(tmp.bytes("Data/Copy.tmp"), "kinmu");
    os::RenameFile(tmp.win("DATA\\COPY.TMP"), tmp.win("data\\Moved.tmp"));
    EXPECT_EQ(tmp.bytes("Data/Moved.tmp"), "kinmu");
    os::DeleteFile(tmp.win("data\\MOVED.TMP"));
    EXPECT_FALSE(std::filesystem::exists(tmp.nativePath("Data/Moved.tmp")));
    EXPECT_EQ(os::ListDir(tmp.win("DATA"), "kinmu.*"), std::vector<std::string>{"Kinmu.tmp"});
    // A change of case only is a rename of the same file.
    os::RenameFile(tmp.win("data\\kinmu.tmp"), tmp.win("Data\\KINMU.TMP"));
    EXPECT_EQ(tmp.list("Data"), std::vector<std::string>{"KINMU.TMP"});
}

// A file may carry a time far beyond the years the system clock's time points hold (2262).
TEST_F(Files, WriteTimeFarFromTodayReadsAsItsDay) {
    const time_t noonUtc = 13569508800LL;   // 2400-01-01 12:00 UTC: that day in every time zone
    tmp.put("far.txt", "x");
    struct timespec times[2] = {{noonUtc, 0}, {noonUtc, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, tmp.nativePath("far.txt").c_str(), times, 0), 0);
    struct stat st;
    ASSERT_EQ(stat(tmp.nativePath("far.txt").c_str(), &st), 0);
    if (st.st_mtim.tv_sec != noonUtc) GTEST_SKIP() << "skipped: this file system cannot hold the year 2400";
    EXPECT_EQ(text::FormatDateTime(os::FileDateTime(tmp.win("far.txt"))).substr(0, 10), "2400/01/01");
}

TEST_F(Files, CopyKeepsWriteTimeAndPermissions) {
    tmp.put("Velkor.exe", "image");
    chmod(tmp.nativePath("Velkor.exe").c_str(), 0755);
    double stamp = text::DateSerial(2024, 3, 1) + text::TimeSerial(12, 34, 56);
    os::SetFileDateTime(tmp.win("Velkor.exe"), stamp);
    EXPECT_EQ(text::FormatDateTime(os::FileDateTime(tmp.win("Velkor.exe"))), "2024/03/01 12:34:56");

    tmp.put("old.exe", "an older and longer image");
    os::CopyFile(tmp.win("Velkor.exe"), tmp.win("old.exe"));
    EXPECT_EQ(tmp.bytes("old.exe"), "image");
    EXPECT_EQ(text::FormatDateTime(os::FileDateTime(tmp.win("old.exe"))), "2024/03/01 12:34:56");
    struct stat st;
    stat(tmp.nativePath("old.exe").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

// A program image copied into a program folder runs for each class that may read it, whatever
// execute bits its source carries (a share mounted without them); the source keeps its bits. A
// symbolic link at the target is replaced by the copy.
TEST_F(Files, ProgramImageCopyRunsForEachReaderAndReplacesALink) {
    struct Case {
        mode_t source, copy;
    };
    tmp.put("SETUP/Velkor.exe", "image");
    for (const Case& c : {Case{0644, 0755}, Case{0640, 0750}, Case{0604, 0705}, Case{0600, 0700}, Case{0751, 0751}}) {
        chmod(tmp.nativePath("SETUP/Velkor.exe").c_str(), c.source);
        os::CopyProgramImage(tmp.win("SETUP\\Velkor.exe"), tmp.win("Velkor.exe"));
        struct stat st;
        ASSERT_EQ(stat(tmp.nativePath("Velkor.exe").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.copy) << std::oct << c.source;
        ASSERT_EQ(stat(tmp.nativePath("SETUP/Velkor.exe").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.source);
    }

    tmp.put("elsewhere/Velkor.exe", "built board");
    std::filesystem::remove(tmp.nativePath("Velkor.exe"));
    std::filesystem::create_symlink(tmp.nativePath("elsewhere/Velkor.exe"), tmp.nativePath("Velkor.exe"));
    os::CopyProgramImage(tmp.win("SETUP\\Velkor.exe"), tmp.win("Velkor.exe"));
    EXPECT_FALSE(std::filesystem::is_symlink(tmp.nativePath("Velkor.exe")));
    EXPECT_EQ(tmp.bytes("Velkor.exe"), "image");
    EXPECT_EQ(tmp.bytes("elsewhere/Velkor.exe"), "built board");
}

// A whole-file text write of a program folder's own file replaces a symbolic link there, to a
// file or to nothing, instead of writing through it.
TEST_F(Files, TextWriteReplacingALinkLeavesItsTargetAlone) {
    tmp.put("elsewhere/a.ini", "theirs");
    std::filesystem::create_symlink(tmp.nativePath("elsewhere/a.ini"), tmp.nativePath("a.ini"));
    std::filesystem::create_symlink(tmp.nativePath("elsewhere/none.ini"), tmp.nativePath("b.ini"));
    for (const char* name : {"a.ini", "b.ini"}) {
        os::WriteTextLinesReplacingLink(tmp.win(name), {"2026/01/02 03:04:05", " "});
        EXPECT_FALSE(std::filesystem::is_symlink(tmp.nativePath(name))) << name;
        EXPECT_EQ(tmp.bytes(name), "2026/01/02 03:04:05\r\n \r\n") << name;
    }
    EXPECT_EQ(tmp.bytes("elsewhere/a.ini"), "theirs");
    EXPECT_FALSE(tmp.exists("elsewhere/none.ini"));
}

TEST_F(Files, MakeAndRemoveFolders) {
    os::MakeDir(tmp.win("Memo"));
    EXPECT_TRUE(os::DirExists(tmp.win("MEMO")));
    EXPECT_EQ(ErrorOf([&] { os::MakeDir(tmp.win("a\\b")); }), 76);
    os::RemoveDir(tmp.win("memo"));
    EXPECT_FALSE(os::PathExists(tmp.win("Memo")));
    EXPECT_EQ(ErrorOf([&] { os::RemoveDir(tmp.win("Memo")); }), 76);
}

TEST_F(Files, OpenForWriteTest) {
    tmp.put("Tirrow.exe", "content");
    os::TestOpenForWrite(tmp.win("TIRROW.EXE"));
    EXPECT_EQ(tmp.bytes("Tirrow.exe"), "content");
    os::TestOpenForWrite(tmp.win("Memo.exe"));
    EXPECT_TRUE(std::filesystem::exists(tmp.nativePath("Memo.exe")));
    EXPECT_EQ(std::filesystem::file_size(tmp.nativePath("Memo.exe")), 0u);
    EXPECT_EQ(ErrorOf([&] { os::TestOpenForWrite(tmp.win("nofolder\\x.exe")); }), 76);
}

// A program file that is running cannot be opened for writing, as on Windows.
TEST_F(Files, RunningProgramImageRefused) {
    int pid = ostest::StartRunningImage(tmp.nativePath("Velkor.exe"));
    ASSERT_GT(pid, 0);
    EXPECT_EQ(ErrorOf([&] { os::TestOpenForWrite(tmp.win("Velkor.exe")); }), 70);
    kill(pid, SIGKILL);
    EXPECT_TRUE(os::WaitProgramEnd(pid, 10000));
    os::TestOpenForWrite(tmp.win("Velkor.exe"));
}

}  // namespace

namespace {

// A file whose last write lies `hours` back.
void WriteAged(const std::string& native, int hours) {
    WriteNativeFile(native, "left behind");
    const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours);
    std::filesystem::last_write_time(native, when);
}

// A crash leaves the hidden temporary file of a rewrite behind: the next rewrite into that folder
// removes those more than a day old, once per folder in a program run, and nothing else.
TEST_F(Files, RewriteRemovesStaleTemporaryFilesOfItsFolderOnce) {
    std::filesystem::create_directories(tmp.nativePath("share"));
    const std::string share = tmp.nativePath("share") + "/";
    WriteAged(share + ".~ombrel-17-0-0badf00d.~rw", 25);
    WriteAged(share + ".~ombrel-18-0-12345678.~rw", 2);    // a writer may still be at work
    WriteAged(share + ".keep.~rw", 48);                      // not ours
    WriteAged(share + "~ombrel-19-0-0.~rw", 48);             // not hidden
    std::filesystem::create_directory(share + ".~ombrel-20-0-0.~rw");
    os::WriteAllBytesAtomic(tmp.win("share\\Zaseki.tmp"), "seats");
    EXPECT_EQ(Entries(tmp.nativePath("share")),
              (std::vector<std::string>{".keep.~rw", ".~ombrel-18-0-12345678.~rw", ".~ombrel-20-0-0.~rw", "Zaseki.tmp",
                                        "~ombrel-19-0-0.~rw"}));
    // Once per folder in a run.
    WriteAged(share + ".~ombrel-21-0-0.~rw", 30);
    os::WriteAllBytesAtomic(tmp.win("share\\Zaseki.tmp"), "seats");
    EXPECT_TRUE(std::filesystem::exists(share + ".~ombrel-21-0-0.~rw"));
    // Another pattern is swept on its own.
    WriteAged(share + ".memo-0123-1.tmp", 30);
    os::RemoveStaleTempFiles(tmp.win("share"), ".memo-*.tmp");
    EXPECT_FALSE(std::filesystem::exists(share + ".memo-0123-1.tmp"));
    EXPECT_TRUE(std::filesystem::exists(share + ".~ombrel-21-0-0.~rw"));
}

}  // namespace
