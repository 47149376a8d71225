// The going-home reservation 帰宅予約: the dialog opens on the current reservation, reserves the
// widened text when the status entry would accept it, refuses it otherwise, cancels it; a reserved
// text is then written at going home without a refusal.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "board/status/StatusEntry.h"
#include "board/messages/frmYoyaku.h"
#include "platform/ui/testing.h"
#include "tests/board/board_fixture.h"

namespace boardtest {
namespace {

using board::frmYoyaku;

// The default statuses (休暇 code 2, 会議 code 4, 工場 5, 出張 6, その他 7; StatusIndex 6 to 8 unused);
// 会議 needs a time. 休暇 has the ready-made texts 外出, 通院 and a long one.
class YoyakuTest : public BoardTest {
protected:
    YoyakuTest() {
        records::AlldataRecord r = CurrentRecord();
        r.StatusForceTime[3] = 1;
        writeAlldata(r);
        board::DetailTexts details{};
        details[0][0] = "外出";
        details[0][1] = "通院";
        details[0][2] = LongDetail;
        writeClient("set1.ini", board::Set1Lines(details));
        std::vector<records::ZasekiRecord> seats = namedSeats(8, 1);
        seats[4].Name.set("山田");
        writeSeats(seats);
        desk.emplace(*this, now);
    }

    frmYoyaku& open() {
        dialog = std::make_unique<frmYoyaku>(desk->session);
        dialog->Show();
        return *dialog;
    }
    int selectedOption() const {
        for (int i = 0; i < 10; ++i)
            if (dialog->Option1[i].Value()) return i;
        return -1;
    }
    std::int16_t& code() { return desk->session.personal.YOYAK1; }
    std::string& text() { return desk->session.personal.YOYAK2; }

    // 24 characters, half-width ones among them: too long once widened.
    static constexpr const char* LongDetail = "本社第二会議室で終日研修(9:00-17:00)";
    static constexpr const char* LongDetailWide = "本社第二会議室で終日研修（９：００－１７：００）";
    const double now = Moment(2026, 5, 1, 10, 20);
    ui::test::Session ui;
    std::optional<BoardDesk> desk;   // the board started on the fixture's files
    std::unique_ptr<frmYoyaku> dialog;
};

TEST_F(YoyakuTest, OpensOnTheCurrentReservation) {
    struct Case {
        std::int16_t code;
        std::string text;
        int option;
    };
    for (const Case& c : std::initializer_list<Case>{{0, "", 1}, {2, "３／２４　休暇", 2}, {7, "外出", 9}, {11, "", 1}}) {
        SCOPED_TRACE(c.code);
        code() = c.code;
        text() = c.text;
        frmYoyaku& f = open();
        EXPECT_EQ(f.Caption(), "帰宅予約");
        EXPECT_EQ(selectedOption(), c.option);
        EXPECT_EQ(f.txtMemo.Text(), c.text);
        ui.click(f.cmdEnd);
        EXPECT_FALSE(f.loaded());
        EXPECT_EQ(code(), c.code);
        EXPECT_EQ(text(), c.text);
    }

    frmYoyaku& f = open();
    EXPECT_EQ(f.lblTitle.Caption(),
              "帰宅を設定した際に、変わりに設定する内容を指定します\r\n予約した内容は、当日中のみ有効です\r\n"
              "例）明日休暇の場合などに、休暇を指定しておけば、\r\n　　帰宅を選択しても、休暇が設定されます");
    // The statuses of the legend in their colours; 在席 and the unused statuses are not offered.
    const records::AlldataRecord& settings = desk->session.settings;
    const char* captions[] = {"在席", "帰宅", "休暇", "会議", "工場", "出張", "", "", "", "その他"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(f.Option1[i].Caption(), captions[i]) << i;
        EXPECT_EQ(f.Option1[i].Visible(), i != 0 && *captions[i] != '\0') << i;
        EXPECT_EQ(f.Option1[i].BackColor(), static_cast<ui::Color>(settings.StatusColour[static_cast<std::size_t>(i)]));
    }
    ASSERT_EQ(f.cboSyousai.ListCount(), 3);
    EXPECT_EQ(f.cboSyousai.List(0), "外出");
    EXPECT_EQ(f.cboSyousai.List(2), LongDetail);
}

TEST_F(YoyakuTest, ReservesTheWidenedTextTheStatusEntryAccepts) {
    struct Case {
        int option;
        std::string typed;
        int listItem;                // -1: typed
        std::string refusal;         // the message's prompt, empty when reserved
        std::string boxAfter;        // txtMemo after 予約する
        std::int16_t code;           // the reservation afterwards
        std::string text;
    };
    for (const Case& c : std::initializer_list<Case>{
             {2, "ﾘﾌﾚｯｼｭ休暇 ", -1, "", "リフレッシュ休暇　", 2, "リフレッシュ休暇　"},
             {3, "17:00 本社", -1, "", "１７：００　本社", 4, "１７：００　本社"},
             {3, "本社", -1, "時間か期間が必要です", "本社", 0, ""},
             {2, "abcdefghij0123456789", -1, "", "ａｂｃｄｅｆｇｈｉｊ０１２３４５６７８９", 2,
              "ａｂｃｄｅｆｇｈｉｊ０１２３４５６７８９"},
             {2, "", 2, "文字数オーバーです。再入力して下さい", LongDetailWide, 0, ""},
             {9, "", 1, "", "通院", 7, "通院"},
             {5, "   ", -1, "内容を入れて下さい", "   ", 0, ""},
         }) {
        SCOPED_TRACE(c.typed + std::to_string(c.listItem));
        code() = 0;
        text().clear();
        frmYoyaku& f = open();
        ui.click(f.Option1[c.option]);
        EXPECT_TRUE(f.txtMemo.hasFocus());
        if (c.listItem >= 0) ui.choose(f.cboSyousai, c.listItem);
        else ui.type(f.txtMemo, c.typed);
        if (!c.refusal.empty()) ui.answer(c.refusal, ui::vbOK);
        ui.click(f.cmdOk);
        EXPECT_EQ(f.txtMemo.Text(), c.boxAfter);
        EXPECT_EQ(f.loaded(), !c.refusal.empty());
        EXPECT_EQ(code(), c.code);
        EXPECT_EQ(text(), c.text);
        if (f.loaded()) ui.click(f.cmdEnd);
    }
    const std::vector<core::MessageBoxRequest>& boxes = ui.boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].title, "時間か期間を入れて下さい");
    EXPECT_EQ(boxes[0].style, core::vbOKOnly | core::vbInformation);
    EXPECT_EQ(boxes[2].title, "入力エラー");
    EXPECT_EQ(boxes[2].style, core::vbOKOnly | core::vbExclamation);
}

TEST_F(YoyakuTest, CancelEndsTheReservation) {
    code() = 2;
    text() = "休暇";
    frmYoyaku& f = open();
    ui.setText(f.txtMemo, "通院");
    ui.click(f.cmdCancel);
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(code(), 0);
    EXPECT_EQ(text(), "");
    // Without a reservation it stays without one.
    ui.click(open().cmdCancel);
    EXPECT_EQ(code(), 0);
}

TEST_F(YoyakuTest, ReservedTextIsWrittenAtGoingHome) {
    frmYoyaku& f = open();
    ui.click(f.Option1[5]);   // 出張
    ui.type(f.txtMemo, "ｵｵｻｶ ｼｼｬﾆ ｼｭｯﾁｮｳ ｼﾏｽ");   // 20 characters
    ui.click(f.cmdOk);
    ASSERT_FALSE(f.loaded());
    EXPECT_EQ(code(), 6);

    desk->select({5});
    const board::StatusPick pick = desk->setter.Pick(desk->parts, board::GoneHomeItem, now);
    ASSERT_TRUE(pick.immediate);
    EXPECT_EQ(pick.immediate->outcome, board::EntryResult::Outcome::Written);
    EXPECT_EQ(seatRecord(5).StatusCode, 6);
    EXPECT_EQ(seatRecord(5).Destination.get(), "オオサカ　シシャニ　シュッチョウ　シマス");
    EXPECT_EQ(code(), 0);
    EXPECT_EQ(text(), "");
}

}  // namespace
}  // namespace boardtest
