#pragma once
// The settings dialogs on a fresh server folder: the record in memory as the initialise-all command
// leaves it (which also writes the store's files, 会議室名称.ini among them).
#include <gtest/gtest.h>

#include <string>

#include "shared/records/create.h"
#include "shared/records/store.h"
#include "tests/admin/layout_fixture.h"

namespace admintest {

class SettingsTest : public AdminTest {
protected:
    SettingsTest() {
        EXPECT_TRUE(records::InitialiseAllData(session.store).ok);
        fresh = session.store.record;
    }

    records::AlldataRecord& record() { return session.store.record; }

    // The raw bytes a fixed field should hold: the text's Shift-JIS bytes padded with blanks.
    static std::string Padded(std::string_view cp932, std::size_t width) {
        std::string s(cp932);
        s.resize(width, ' ');
        return s;
    }

    records::AlldataRecord fresh;   // the record before the test changed it
};

}  // namespace admintest
