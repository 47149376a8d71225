#pragma once
// The message window MSG送信: a message to the PC of the seat the board's pop-up menu was opened
// for, or to every person of the groups chosen through グループ送信, through the messenger program
// of the personal settings. It keeps five stored messages (雛型) and the messenger's two options.
// The board shows it modally; it closes after a send, on 終了, and by itself when the seat's PC
// does not answer the ping.
#include <string>

#include "board/BoardSession.h"
#include "board/messages/SendMessages.h"
#include "board/messages/SendTemplates.h"
#include "platform/ui/ui.h"
#include "shared/client/PersonalSettings.h"

namespace board {

class frmSend1 : public ui::Form {
public:
    // targetSeat: the seat (TargetSeat) whose record of Zaseki.tmp is the addressee; boardBox: the
    // board window's box, on which the window is centred.
    frmSend1(BoardSession& session, int targetSeat, const client::WindowBox& boardBox,
             MessengerServices services = RealMessengerServices());

    ui::Menu mnuMainSave{this, "mnuMainSave"};
    ui::ControlArray<ui::Menu> mnuSave{&mnuMainSave, "mnuSave"};
    ui::Menu mnuMainRead{this, "mnuMainRead"};
    ui::ControlArray<ui::Menu> mnuRead{&mnuMainRead, "mnuRead"};
    ui::Menu mnuGroup{this, "mnuGroup"};
    ui::Menu mnuOptMain{this, "mnuOptMain"};
    ui::Menu mnuLOG{&mnuOptMain, "mnuLOG"};
    ui::Menu mnuSEAL{&mnuOptMain, "mnuSEAL"};

    ui::Label NAM{this, "NAM"};
    ui::Label ADR{this, "ADR"};
    ui::Label lblGrp{this, "lblGrp"};
    ui::Label Label1{this, "Label1"};
    ui::TextBox Text1{this, "Text1"};
    ui::Label Label2{this, "Label2"};
    ui::TextBox Text4{this, "Text4"};
    ui::CommandButton Command3{this, "Command3"};
    ui::CommandButton Command2{this, "Command2"};
    ui::CommandButton Command1{this, "Command1"};
    ui::Timer Timer1{this, "Timer1"};

    // Group mode: at least one group is chosen; 送信 then goes to the groups.
    bool GroupMode() const { return groupMode_; }
    const GroupSendFlags& ChosenGroupFlags() const { return groupFlags_; }

private:
    void Form_Load();
    void Form_Resize();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Timer1_Timer();
    void mnuSave_Click(int index);
    void mnuRead_Click(int index);
    void mnuGroup_Click();
    void mnuLOG_Click();
    void mnuSEAL_Click();

    // The five names into both template menus.
    void LoadTemplateNames();
    TemplateNames TemplateCaptions() const;

    BoardSession& session_;
    const int targetSeat_;
    const client::WindowBox boardBox_;
    const MessengerServices services_;
    Addressee addressee_;
    GroupSendFlags groupFlags_{};
    bool groupMode_ = false;
    bool quietRead_ = false;   // on while the load reads template 1: a missing one is not reported
};

}  // namespace board
