/*
 * Sets, for each seat, whether the roster uses pattern type A or B, and names the two types. Seats
 * are shown a page at a time: scrNo gives the first seat of the page, and each row shows a seat's
 * name and its A/B choice. The choices live in types_, a copy of the record's RosterType. Turning
 * the page stores the shown rows into types_ first. 保存 stores them too, then copies types_ and the
 * two names into the session's record and saves the whole record.
 */
#include "admin/roster/frmSiyou.h"

#include "admin/AdminHelpers.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/records/recordfiles.h"
#include "shared/records/store.h"
#include "shared/records/zaseki.h"

namespace admin {

frmSiyou::frmSiyou(AdminSession& session) : ui::Form("frmSiyou"), session_(session) {
    helpers::SetUpFixedDialog(*this, "使用者タイプ設定", ui::vbStartUpManual, 7320, 9000);

    const char* typeCaptions[2] = {"タイプＡ", "タイプＢ"};
    for (int i = 0; i < 2; ++i) {
        ui::Frame& f = fraType.Add(i);
        f.Caption(typeCaptions[i]);
        f.Move(240 + 2520.0 * i, 120, 2400, 720);
        ui::TextBox& t = txtType.Add(i, &f);
        t.MaxLength(10);
        t.Move(120, 300, 2160, 300);
    }
    const char* notes[3] = {"勤務表のタイプの名前を入れます。", "名前は勤務表に表示しますが、入力しなくても良いです。",
                            "名前毎に使用するタイプを選択します。"};
    for (int i = 0; i < 3; ++i) {
        ui::Label& l = lblNote.Add(i);
        l.Caption(notes[i]);
        l.Move(240, 960 + 255.0 * i, 6600, 255);
    }

    for (int i = 0; i < RosterSeatRows; ++i) {
        const double top = 1860 + 300.0 * i;
        Label1.Add(i).Move(240, top + 30, 1800, 255);
        ui::Frame& row = fraRow.Add(i);
        row.BorderStyle(0);
        row.Move(2160, top, 2640, 285);
        ui::OptionButton& a = optA.Add(i, &row);
        a.Caption("タイプＡ");
        a.Style(ui::vbButtonGraphical);
        a.Move(0, 0, 1260, 285);
        ui::OptionButton& b = optB.Add(i, &row);
        b.Caption("タイプＢ");
        b.Style(ui::vbButtonGraphical);
        b.Move(1320, 0, 1260, 285);
    }
    lblNo.Move(240, 7980, 2400, 255);
    scrNo.Min(1);
    scrNo.Max(281);
    scrNo.SmallChange(20);
    scrNo.LargeChange(10);
    scrNo.Value(1);
    scrNo.Move(2640, 7950, 2160, 285);

    helpers::PlaceButtons(390, {
        {cmdSave, "保存", 5160, 1860, 1200},
        {cmdEnd, "終了", 5160, 2340, 1200},
        {cmdHelp, "？", 5160, 2820, 480},
    });
    cmdHelp.ToolTipText("ヘルプ");

    Load = [this] { Form_Load(); };
    scrNo.Change = [this] { scrNo_Change(); };
    cmdSave.Click = [this] { cmdSave_Click(); };
    cmdEnd.Click = [this] { ui::Unload(*this); };
    cmdHelp.Click = [this] {
        // The help is owned by the main window.
        ui::Form& owner = session_.MainWindow ? *session_.MainWindow : static_cast<ui::Form&>(*this);
        session_.ShowHelp(owner, "共通サーバ設定　勤務形態設定");
    };
}

void frmSiyou::Form_Load() {
    if (session_.MainWindow) PlaceOverMain(*this, *session_.MainWindow);
    // Seat names: the first five characters of each name; a failed read leaves the rest empty.
    const std::string path = records::FileIn(session_.folder(), records::ZasekiFile);
    try {
        // Without the seat file the names stay empty and only the types are shown.
        if (os::CheckPath(path).state == os::PathState::File) {
            records::RecordFileOf<records::ZasekiRecord> file(path, false);
            // Seats are numbered 1 to 300, and each name keeps its first five characters, trimmed.
            for (int s = 1; s <= 300; ++s) names_[static_cast<std::size_t>(s)] = text::Trim(text::Left(file.read(s).Name.get(), 5));
            file.close();
        }
    } catch (const os::IoError&) {
        // The names not read stay empty: the roster types can be set all the same.
    }
    const records::AlldataRecord& r = session_.store.record;
    types_ = r.RosterType;
    // A type name is cut to 10 characters, the box's MaxLength.
    txtType[0].Text(text::Trim(text::Left(r.RosterTypeName[1].get(), 10)));
    txtType[1].Text(text::Trim(text::Left(r.RosterTypeName[2].get(), 10)));
    page_ = 1;
    ShowPage();
}

void frmSiyou::ShowPage() {
    lblNo.Caption("No." + std::to_string(page_) + "-" + std::to_string(page_ + RosterSeatRows - 1));
    for (int i = 0; i < RosterSeatRows; ++i) {
        const auto seat = static_cast<std::size_t>(page_ + i);
        Label1[i].Caption(names_[seat]);
        // Only type 1 shows as A. Any other value, 0 included, shows as B, and StorePage writes it
        // back as 2 once the page is stored.
        if (types_[seat] == 1)
            optA[i].Value(true);
        else
            optB[i].Value(true);
    }
}

void frmSiyou::StorePage() {
    for (int i = 0; i < RosterSeatRows; ++i)
        types_[static_cast<std::size_t>(page_ + i)] = optA[i].Value() ? std::int16_t{1} : std::int16_t{2};
}

void frmSiyou::scrNo_Change() {
    // Storing has to come before page_ changes, or the shown choices would go to the seats of the
    // new page.
    StorePage();
    page_ = scrNo.Value();
    ShowPage();
}

void frmSiyou::cmdSave_Click() {
    StorePage();
    records::AlldataRecord& r = session_.store.record;
    // The whole array goes back, so seats on pages never shown keep the values read from the
    // record.
    r.RosterType = types_;
    r.RosterTypeName[1].set(text::Trim(txtType[0].Text()));
    r.RosterTypeName[2].set(text::Trim(txtType[1].Text()));
    // The whole record, stamped with the running version; a failed write is reported.
    records::ShowStoreReport(records::AlldataSave(session_.store));
}

}  // namespace admin
