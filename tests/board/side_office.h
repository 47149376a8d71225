#pragma once
// The office of the board window's side-window tests: twelve seats named K1 .. K12, the user 山田
// at seat 5 and 高橋 一郎 at seat 7 on PC-07; the memo function on, with the memo reader in the
// ClientFolder and the memo folder on the server; リスト表示 on the menu bar.
#include <filesystem>
#include <vector>

#include "tests/board/board_fixture.h"

namespace boardtest {

inline void WriteSideOffice(BoardFolders& office) {
    records::AlldataRecord r = BoardFolders::CurrentRecord();
    r.SeatCount = 12;
    r.FeatureFlag[1] = 1;
    r.FeatureFlag[2] = 1;
    office.writeAlldata(r);
    std::vector<records::ZasekiRecord> seats = BoardFolders::namedSeats(12);
    seats[4].Name.set("山田");
    seats[6].Name.set("高橋 一郎");
    seats[6].PcName.set("PC-07");
    office.writeSeats(seats);
    testsupport::WriteNativeFile(office.clientNative("MEMO.exe"), "memo reader");
    std::filesystem::create_directories(office.serverNative("Memo"));
}

}  // namespace boardtest
