#pragma once
// The server-folder fixture: a temporary root holding DATA (the server folder with the shared
// record files), SETUP beside it (the client program images) and CLIENT (a PC's program folder),
// with a user configuration of the test's own. Record files are written and read with the record
// codec, by record number from 1:
//
//   testsupport::ServerFolder server;
//   server.write(1, alldata);                          // DATA\Alldata.tmp, record 1
//   server.write(records::TimkiFile, 3, person);       // a record type several files hold
//   auto seat = server.read<records::ZasekiRecord>(12);
//   server.setup.put("行き先.exe", "image");
//   auto before = server.snapshot();
//   ...
//   EXPECT_TRUE(testsupport::SameBytes(before, server.snapshot()));
//
// A program's test links the records library (ombrel_records) for the record codec.
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "shared/records/alldata.h"
#include "shared/records/recordfiles.h"   // the file names
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"
#include "tests/support/support.h"

namespace testsupport {

// The file of the server folder that holds records of type R. Types several files hold (the
// timesheet totals, the group records, the rota lists) have none: name the file.
template <class R>
constexpr std::string_view RecordFileOf() {
    if constexpr (std::is_same_v<R, records::AlldataRecord>) return records::AlldataFile;
    else if constexpr (std::is_same_v<R, records::ZasekiRecord>) return records::ZasekiFile;
    else if constexpr (std::is_same_v<R, records::TukiRecord>) return records::TukiFile;
    else if constexpr (std::is_same_v<R, records::NendataRecord>) return records::NendataFile;
    else if constexpr (std::is_same_v<R, records::KinmuRecord>) return records::KinmuFile;
    else if constexpr (std::is_same_v<R, records::KanriRecord>) return records::KanriFile;
    else if constexpr (std::is_same_v<R, records::CalenRecord>) return records::CalenFile;
    else static_assert(!sizeof(R), "several files hold this record type: name the file");
}

class ServerFolder {
public:
    ServerFolder();
    ServerFolder(const ServerFolder&) = delete;
    ServerFolder& operator=(const ServerFolder&) = delete;

private:
    TempDir root_;   // first: the folders below lie in it

public:
    const Folder data;     // <root>/DATA
    const Folder setup;    // <root>/SETUP
    const Folder client;   // <root>/CLIENT
    const Folder& root() const { return root_; }

    // Record n of a record file of DATA (created when missing, extended as needed), written with
    // the record codec, past the file layer: read-only attributes and a test's faults do not apply.
    template <class R>
    void write(std::string_view file, std::int64_t n, const R& record) const {
        WriteNativeRecord(data.nativePath(file), R::Length, n, record.encode());
    }
    template <class R>
    void write(std::int64_t n, const R& record) const {
        write(RecordFileOf<R>(), n, record);
    }
    // Record n of a record file of DATA; a record beyond the end (or of a missing file) reads as
    // NUL bytes, and nothing is created.
    template <class R>
    R read(std::string_view file, std::int64_t n) const {
        return R::decode(ReadNativeRecord(data.nativePath(file), R::Length, n));
    }
    template <class R>
    R read(std::int64_t n) const {
        return read<R>(RecordFileOf<R>(), n);
    }

    // Everything under the root, or under a folder or file of it ("DATA", "SETUP/行き先.exe").
    Snapshot snapshot(std::string_view name = {}) const { return root_.snapshot(name); }

private:
    ScopedConfig config_;
};

}  // namespace testsupport
