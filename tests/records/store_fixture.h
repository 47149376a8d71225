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


    testsupport::ServerFolder server;
    const testsupport::Folder& data = server.data;
    records::AlldataStore store;
};

}  // namespace recordstest
