#pragma once
// The board of the memo window tests: twelve seats (佐藤 1, a vacant seat 2, the fixed label 会議室 3,
// 鈴木 4, the user 山田 5, a seat named 999 at 6, 高橋 7, 甲 乙 12), the memo polling interval 15
// minutes, an empty memo folder, and the board session read once the test has set up its files.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "shared/helpers/memofiles.h"
#include "tests/board/board_fixture.h"

namespace boardtest {

// The name of a memo written on 3 June at `time` ("09：07"): to everybody when addresseeSeat is 0
// (the addressee is then the subject), else addressed, plain or secret, unread or kept.
inline std::string MemoFile(const std::string& time, const std::string& addressee, const std::string& sender,
                            int addresseeSeat = 0, int senderSeat = 0, bool secret = false, bool kept = false,
                            int sequence = 1) {
    helpers::MemoName m;
    m.dateTime = "06／03 " + time;
    m.addressee = addressee;
    m.sender = sender;
    if (addresseeSeat == 0) {
        m.mark = "★★";
        return helpers::MemoFileName(m);
    }
    m.mark = secret ? (kept ? "保持" : "秘密") : (kept ? "保存" : "未読");
    m.addresseeSeat = static_cast<std::int16_t>(addresseeSeat);
    m.senderSeat = static_cast<std::int16_t>(senderSeat);
    m.separator = kept ? 'A' : '_';
    m.sequence = static_cast<std::int16_t>(sequence);
    m.extension = secret ? ".ini" : ".txt";
    return helpers::MemoFileName(m);
}

class MemoBoardTest : public BoardTest {
protected:
    MemoBoardTest() {
        records::AlldataRecord r = CurrentRecord();
        r.SeatCount = 12;
        r.FeatureFlag[2] = 1;
        r.FeatureFlag[11] = 15;
        writeAlldata(r);
        records::ZasekiRecord room = Seat(3, "会議室");
        room.FixedText = 1;
        writeSeats({Seat(1, "佐藤"), Seat(2, ""), room, Seat(4, "鈴木"), Seat(5, "山田"), Seat(6, "999"), Seat(7, "高橋"),
                    Seat(8, ""), Seat(9, ""), Seat(10, ""), Seat(11, ""), Seat(12, "甲 乙")});
        std::filesystem::create_directories(serverNative("Memo"));
    }

    // The board session started with commandLine: the personal settings and the identity read (a
    // SecondaryBoard has none).
    board::BoardSession& board() {
        if (!session_) {
            session_ = std::make_unique<board::BoardSession>(session(commandLine));
            session_->ReadPersonalSettings({});
            if (session_->IsSecondaryBoard())
                session_->identity.OwnSeat = -1;
            else
                static_cast<void>(session_->ReadIdentity());   // a board without a registration has no identity
        }
        return *session_;
    }

    // A SecondaryBoard started on the path file SERVER0003.ini of the ClientFolder, which names
    // this server.
    void startAsSecondaryBoard() {
        writeClient("SERVER0003.ini", {serverFolder() + "Zaseki.tmp"});
        commandLine = "/Path=" + clientFolder() + "\\SERVER0003.ini";
    }

    void putMemo(const std::string& name, const std::string& bytes = "memo") const {
        testsupport::WriteNativeFile(serverNative("Memo/" + name), bytes);
    }
    // The memo folder's files with their bytes.
    std::map<std::string, std::string> memos() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(serverNative("Memo")))
            files[e.path().filename().string()] = testsupport::ReadNativeFile(e.path().string());
        return files;
    }

    std::string commandLine = "MAIN";

private:
    std::unique_ptr<board::BoardSession> session_;
};

}  // namespace boardtest
