#pragma once
// A server folder as the administrator program makes it (DATA of the server-folder fixture), the
// data checker's program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "shared/records/create.h"
#include "shared/records/recordfiles.h"
#include "shared/records/store.h"
#include "tests/support/server_folder.h"
#include "tests/support/support.h"

namespace checkertest {

class CheckerTest : public ::testing::Test {
protected:
    // A folder made by the initialise-all command; `complete` also gives Nendata.tmp the room of
    // its group records, so that every size matches the table.
    void MakeFolder(bool complete = true) {
        records::AlldataStore store;
        store.folder = data.win();
        ASSERT_TRUE(records::InitialiseAllData(store).ok);
        if (complete) std::filesystem::resize_file(data.nativePath(records::NendataFile), 412160);
    }
    std::string folder() const { return data.win(); }
    void Remove(std::string_view name) const { std::filesystem::remove(data.nativePath(name)); }
    void ReadOnly(std::string_view name) const {
        std::filesystem::permissions(data.nativePath(name),
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    }

    static constexpr std::string_view CleanReport =
        "フォルダの書き込み権はＯＫ。\r\nファイルの有無・サイズはＯＫ。\r\nファイルの属性はＯＫ。\r\n書き込み試験はＯＫ"
        "。\r\n\r\n"
        "全部ＯＫでした\r\n\r\n問題無く動作するはずです\r\n";

    testsupport::ServerFolder server;
    const testsupport::Folder& data = server.data;
};

}  // namespace checkertest
