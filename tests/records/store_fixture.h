#pragma once
// A temporary server root with the server folder DATA in it (SETUP lies beside it), and an
// administrator store on that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/text/cp932.h"
#include "shared/records/recordfiles.h"
#include "shared/records/store.h"
#include "tests/support/support.h"

namespace recordstest {

class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        std::filesystem::create_directory(root.nativePath("DATA"));
        store.folder = root.win("DATA");
    }

    std::string native(const std::string& name) const { return root.nativePath("DATA/" + name); }
    std::string win(const std::string& name) const { return store.folder + "\\" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(native(name)); }
    std::uintmax_t size(const std::string& name) const { return std::filesystem::file_size(native(name)); }
    std::string bytes(const std::string& name) const { return testsupport::ReadNativeFile(native(name)); }

    void writeAlldata(const records::AlldataRecord& r) {
        testsupport::WriteNativeFile(native("Alldata.tmp"), r.encode());
    }
    records::AlldataRecord readAlldata() const { return records::AlldataRecord::decode(bytes("Alldata.tmp")); }

    // The bytes of a CP932 text file of these lines, each ended by CR LF.
    static std::string crlfLines(std::initializer_list<std::string_view> lines) {
        std::string out;
        for (std::string_view l : lines) out += text::Cp932Encode(l) + "\r\n";
        return out;
    }

    testsupport::TempDir root;
    records::AlldataStore store;
};

}  // namespace recordstest
