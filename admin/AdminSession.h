#pragma once
// The administrator program's session: what its windows share for the whole run, and the only way
// they reach each other. Every program has one session of this shape (the board's BoardSession
// too):
//   - the shared state as plain members: the settings record held in memory, the start-up's
//     outcome, how the seats are shown, the size presets, the settings dialogs' changed flags;
//   - procedures on that state that more than one window runs (LoadSeatCaptions, SeatWritten);
//     they return their outcome and leave the messages to the window that ran them;
//   - change notifications for the windows that show the state (Form1 subscribes to the seats');
//   - the program's one help call, and its main window, over which the other windows open.
// A window is given the session and never includes another window's header or touches another
// window's members; the window that opens another one is the only one that knows its class.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/notification.h"
#include "shared/records/store.h"
#include "shared/records/zaseki.h"

namespace ui {
class Form;
}

namespace admin {

// The seats of the layout: seat numbers 1 to 300, at index seat number - 1.
inline constexpr int SeatTotal = 300;

// The settings dialogs the main window opens, each behind its own button.
enum class SettingsDialog : int {
    Kihon,     // 基本設定 (frmKihon): the record is written whenever it closes
    KinMain,   // 勤務表関連 (frmKinMain): the record is written whenever it closes
    Kanri,     // 借用品管理 (frmKanri): written when its 保存 set the changed flag
    MemoChg,   // メモ機能 (frmMemoChg)
    ScChg,     // ｽｹｼﾞｭｰﾙ機能 (frmScChg)
    Kaigi,     // 会議室機能 (frmKaigi)
    Server,    // サーバ切替 (frmServer)
    Color,     // 座席色設定 (frmColor)
    Hoan,      // Warvel (frmHoan)
    WebMain,   // 連絡事項 (frmWebMain, modeless): written at the next activation after its 保存
};
inline constexpr int SettingsDialogCount = 10;

// How one seat is shown on the layout.
struct SeatView {
    bool Shown = true;      // the seat lies within the seat count
    std::string Caption;    // see SeatCaptionOf
    std::string Summary;    // see SeatSummaryOf; the seat register's page starts from it
};

// The caption of seat `seatNo` on the layout: its number, a line break, the first five characters
// of the name.
std::string SeatCaptionOf(int seatNo, const records::ZasekiRecord& z);
// The summary of a seat: name (5), extension "00000", group (4), PC name (16), remarks; the
// fixed-width columns padded with blanks or cut.
std::string SeatSummaryOf(const records::ZasekiRecord& z);

struct AdminSession {
    AdminSession() = default;
    AdminSession(const AdminSession&) = delete;
    AdminSession& operator=(const AdminSession&) = delete;

    // ---- start-up ----
    // The settings record in memory; store.folder is the program folder (the ServerFolder),
    // Windows form without a trailing backslash.
    records::AlldataStore store;
    // True when no password was needed or one was accepted.
    bool PasswordAccepted = false;
    // A second administrator password besides the stored one, read from Dunmere.ini in the
    // administrator's own configuration folder; empty = none.
    std::string SecondAdminPassword;
    // The program was started with an argument: the initialise-all command is offered.
    bool InitialiseOffered = false;

    const std::string& folder() const { return store.folder; }

    // ---- the main window ----
    // The layout editor while it exists: the seat register and the forced version-up take its icon
    // and position, the size presets open as its owned window.
    ui::Form* MainWindow = nullptr;

    // ---- the seats ----
    std::array<SeatView, SeatTotal> Seats;
    // Seats 1 to the seat count of the record in memory are shown, the rest hidden; each shown
    // seat's caption and summary are read from Zaseki.tmp (a missing file reads as blank seats).
    // Then SeatsChanged. False when Zaseki.tmp could not be read: the seats up to the failing one
    // have their new view, the others keep theirs.
    [[nodiscard]] bool LoadSeatCaptions();
    // Seat `seatNo` (1 to 300) was written as `written`: its caption and summary follow, then
    // SeatChanged with its index.
    void SeatWritten(int seatNo, const records::ZasekiRecord& written);
    core::Notification<> SeatsChanged;
    core::Notification<int> SeatChanged;

    // ---- the size presets ----
    // The height and width the presets window has chosen, while it is open; 0 while it is closed.
    // Releasing the right mouse button on a seat gives it this size.
    std::int16_t PresetHeight = 0, PresetWidth = 0;

    // ---- the settings dialogs ----
    // Set by a settings dialog when its 保存 changed the record (the notice page sets
    // NoticeChanged); the main window writes the record by each dialog's rule.
    std::array<bool, SettingsDialogCount> DialogChanged{};
    bool NoticeChanged = false;

    // ---- help ----
    // Opens the program's help, 行き先ヘルプ.HLP of the program folder, at `keyword`, with `window`
    // (the one whose ？ was pressed) as the help's owner.
    void ShowHelp(ui::Form& window, std::string_view keyword) const;
};

}  // namespace admin
