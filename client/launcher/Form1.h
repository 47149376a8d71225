#pragma once
// The launcher's main window: never on the screen (it waits at -10000, -10000 twips and is shown
// there only while the tray's pop-up menu is open); its title is the launcher's title, by which the
// board finds and closes it. It owns the tray icon, the pop-up menu of the registered items, the
// presence timers and the end of the launcher.
#include <memory>

#include "client/launcher/Form2.h"
#include "client/launcher/LauncherSession.h"
#include "client/launcher/MemoPolling.h"
#include "platform/ui/array.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/tray.h"

namespace launcher {

class Form1 : public ui::Form {
public:
    explicit Form1(LauncherSession& session);

    ui::Menu P_Popup{this, "P_Popup"};
    ui::ControlArray<ui::Menu> P_TSK{&P_Popup, "P_TSK"};   // slots 0 to 30
    ui::Menu null1{&P_Popup, "null1"};
    ui::Menu mnuMemoRead{&P_Popup, "mnuMemoRead"};
    ui::Menu null2{&P_Popup, "null2"};
    ui::Menu P_SMALL{&P_Popup, "P_SMALL"};
    ui::Menu P_SET{&P_Popup, "P_SET"};
    ui::Menu P_END{&P_Popup, "P_END"};
    ui::ControlArray<ui::PictureBox> Picture1{this, "Picture1"};   // the slots' pictures
    ui::PictureBox PicNASI{this, "PicNASI"};
    ui::PictureBox PicWK{this, "PicWK"};
    ui::Timer tmrLoop{this, "tmrLoop"};
    ui::Timer tmrZaisekiChk{this, "tmrZaisekiChk"};
    ui::Timer tmrZaisekiChk2{this, "tmrZaisekiChk2"};
    ui::Timer tmrEnd{this, "tmrEnd"};
private:
    LauncherSession& session_;

public:
    ui::TrayIcon tray{*this};
    // The memo and alarm polling of tmrLoop.
    MemoPolling polling{session_};

    // The settings window (made afresh each time it opens).
    ui::FormRef<Form2> settingsWindow{[this] { return std::make_unique<Form2>(session_, *this); }};

    // Rebuilds the menu slots from Lumbrisk.ini and sets the title, the start switch and the
    // left-click rule.
    void BuildLauncherMenu();
    // Starts the item of a slot; the failure box when it could not be started.
    void P_TSK_Click(int Index);
    // The tray's mouse messages (X).
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void P_SET_Click();
    // メモ検索: a memo poll now.
    void mnuMemoRead_Click();
    // Removes the tray icon and ends the program.
    [[noreturn]] void EndLauncher();

    LauncherSession& session() { return session_; }

private:
    void Form_Load();
    void ShowPopup();
    void P_SMALL_Click();
    void P_END_Click();
    void tmrZaisekiChk_Timer();
    void tmrZaisekiChk2_Timer();
    void tmrEnd_Timer();
    void Form_QueryUnload(int& Cancel, int UnloadMode);
};

}  // namespace launcher
