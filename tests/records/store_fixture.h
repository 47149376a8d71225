#pragma once
// The server folder of the test (DATA, SETUP beside it) and an administrator store on DATA.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/text/cp932.h"
#include "shared/records/store.h"
#include "tests/support/server_folder.h"

namespace recordstest {

class StoreTest : public ::testing::Test {
protected:
    StoreTest() { store.folder = data.win(); }

    // The bytes of a CP932 text file of these lines, each ended by CR LF.
    static std::string crlfLines(std::initializer_list<std::string_view> lines) {
        std::string out;
        for (std::string_view l : lines) out += text::Cp932Encode(l) + "\r\n";
        return out;
    }

    testsupport::ServerFolder server;
    const testsupport::Folder& data = server.data;
    records::AlldataStore store;
};

}  // namespace recordstest
