/*
 * Builds the message window in code at its designed size, wires each event to its handler, and
 * sends either to the single addressee or to the chosen groups, depending on groupMode_. Form_Load
 * places the window from the board's box and resolves the addressee through the messenger
 * services. When the ping gets no answer, it moves the window off screen and lets Timer1 unload it
 * on its first tick. Both template menus carry the same captions, which TemplateCaptions reads
 * back from mnuSave; after each save dialog the names file is read again. The log and seal items
 * write straight into the session's personal settings.
 */
#include "board/messages/frmSend1.h"

#include <utility>

#include "board/DialogParts.h"
#include "board/messages/frmSend2.h"
#include "board/messages/frmSend3.h"
#include "shared/client/PersonalSettings.h"
#include "shared/helpers/ui/dialogs.h"

namespace board {

namespace {

// The window's inner area as it is designed.
constexpr double DesignWidth = 4695, DesignHeight = 3105;
// Off the screen: where the window waits for its timer after a ping without answer.
constexpr double OffScreen = -10000;

// Shared look of the three address labels: white, bordered, 12-point, all on the top row at 120
// with height 330.
void AddressLabel(ui::Label& label, double left, double width) {
    label.BackColor(ui::vbWhite);
    label.BorderStyle(1);
    label.FontSize(12);
    label.Move(left, 120, width, 330);
}

}  // namespace

frmSend1::frmSend1(BoardSession& session, int targetSeat, const client::WindowBox& boardBox, MessengerServices services)
    : ui::Form("frmSend1"),
      session_(session),
      targetSeat_(targetSeat),
      boardBox_(boardBox),
      services_(std::move(services)) {
    Caption(Send1Caption);
    MinButton(false);
    StartUpPosition(ui::vbStartUpManual);
    FontName("ＭＳ ゴシック");
    // Gives each control present at this point the form's font, set just above.
    for (ui::Control* c : controls()) c->Font(Font());

    mnuMainSave.Caption("雛型保存");
    mnuMainRead.Caption("雛型読込");
    // Items start with the default captions; Form_Load replaces them from the names file when one
    // exists.
    const TemplateNames defaults = DefaultTemplateNames();
    for (int i = 1; i <= TemplateSlots; ++i) {
        // Menu indexes run 1 to 5 while TemplateNames is zero-based, hence i - 1.
        mnuSave.Add(i).Caption(defaults[static_cast<std::size_t>(i - 1)]);
        mnuRead.Add(i).Caption(defaults[static_cast<std::size_t>(i - 1)]);
    }
    mnuGroup.Caption("グループ送信");
    mnuOptMain.Caption("オプション");
    mnuLOG.Caption("送信先の受信ログに残す");
    mnuSEAL.Caption("封書にする");

    AddressLabel(NAM, 0, 1215);
    AddressLabel(ADR, 1200, 1215);
    AddressLabel(lblGrp, 0, 2415);
    lblGrp.Visible(false);
    Label1.Caption("宛に送信します。");
    Label1.BackStyle(ui::vbTransparent);
    Label1.FontSize(12);
    Label1.AutoSize(true);
    Label1.Move(2520, 165);
    Text1.MultiLine(true);
    Text1.FontSize(11.25);
    Text1.Move(0, 600, 4695, 1575);
    Label2.Caption("Pingできませんでした。");
    Label2.ToolTipText("Pingするにはwsock32.dll,icmp.dllが必要です。");
    Label2.ForeColor(ui::vbRed);
    Label2.BackStyle(ui::vbTransparent);
    Label2.AutoSize(true);
    Label2.Move(120, 2280);
    Label2.Visible(false);
    Text4.FontSize(11.25);
    Text4.MaxLength(15);
    Text4.Move(2280, 2160, 2415, 375);
    helpers::PlaceButtons(375, {{Command3, "MSGクリア", 120, 2640, 1095},
                                {Command2, "送信", 2280, 2640, 1095},
                                {Command1, "終了", 3480, 2640, 1095}});
    // Timer1 stays off until a ping gets no answer; its interval is then the delay before the
    // window unloads itself.
    Timer1.Interval(100);
    Timer1.Enabled(false);
    SetInnerSize(*this, DesignWidth, DesignHeight);

    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    mnuSave.Click = [this](int index) { mnuSave_Click(index); };
    mnuRead.Click = [this](int index) { mnuRead_Click(index); };
    mnuGroup.Click = [this] { mnuGroup_Click(); };
    mnuLOG.Click = [this] { mnuLOG_Click(); };
    mnuSEAL.Click = [this] { mnuSEAL_Click(); };
}

void frmSend1::Form_Load() {
    // Group choices are reset on each load, so the window starts in single-addressee mode.
    groupMode_ = false;
    groupFlags_.fill(0);

    // Height is passed before width, in the order Send1Box takes them.
    const client::WindowBox box =
        Send1Box(boardBox_, static_cast<std::int32_t>(Height()), static_cast<std::int32_t>(Width()));
    Move(box.left, box.top);

    const Send1Load load = LoadAddressee(session_, targetSeat_, services_);
    if (load.ping == PingCheck::NoAnswer) {
        // The user never works in the window: it leaves the screen and closes by its timer.
        ui::MsgBox(PingFailedRequest());
        Move(OffScreen, OffScreen);
        Timer1.Enabled(true);
        return;
    }
    // The red label only reports that ping is unavailable; the window still works.
    if (!session_.PingAvailable) Label2.Visible(true);
    // A seat record that cannot be read leaves the addressee empty; the window still opens whole,
    // and a single send to it is refused with a message.
    addressee_ = load.addressee;
    ADR.Caption(addressee_.pcName);
    NAM.Caption(addressee_.name);

    Text4.Text(SenderLine(session_));
    LoadTemplateNames();
    mnuLOG.Checked(session_.personal.LOG == 1);
    mnuSEAL.Checked(session_.personal.SEAL == 1);

    // Template 1 is shown on opening. quietRead_ suppresses the missing-template box, so a slot
    // never saved opens silently.
    quietRead_ = true;
    mnuRead_Click(1);
    quietRead_ = false;
}

void frmSend1::Form_Resize() {
    // Lays out from the right edge and from the text box down: Text4 sits at the right under
    // Text1, Command1 is 120 from the right, Command2 is 120 to its left, and all three buttons
    // share a row 120 below Text4.
    const double width = Width(), height = Height();
    Text1.Move(0, Text1.Top(), width, Text1.Height());
    Text4.Left(width - Text4.Width());
    Command1.Left(width - Command1.Width() - 120);
    Command2.Left(Command1.Left() - Command2.Width() - 120);
    // A window made too low for the text box keeps its last height.
    const double textHeight = height - Text1.Top() - 1620;
    if (textHeight >= 0) Text1.Height(textHeight);
    Text4.Top(Text1.Top() + Text1.Height());
    Command1.Top(Text4.Top() + Text4.Height() + 120);
    Command2.Top(Command1.Top());
    Command3.Top(Command1.Top());
}

void frmSend1::Command1_Click() { ui::Unload(*this); }

void frmSend1::Command2_Click() {
    const MessageDraft draft{Text1.Text(), Text4.Text()};
    // groupMode_ picks the route: the addressee is ignored in group mode, and the group flags
    // otherwise.
    const SendResult result = groupMode_ ? SendToGroups(session_, groupFlags_, draft, services_)
                                         : SendToAddressee(session_, addressee_, draft, services_);
    // A send may report a message, close the window, both or neither; the message comes first, so
    // it shows before the window goes.
    if (const auto message = result.message()) ui::MsgBox(*message);
    if (result.closesWindow()) ui::Unload(*this);
}

void frmSend1::Command3_Click() { Text1.Text(""); }

void frmSend1::Timer1_Timer() {
    // Disabling first keeps a later tick from unloading a second time.
    Timer1.Enabled(false);
    ui::Unload(*this);
}

void frmSend1::mnuSave_Click(int index) {
    {
        frmSend2 dialog(session_, TemplateCaptions(), index, Text1.Text());
        dialog.Show(ui::vbModal, this);
    }
    // Runs after Cancel too; the file then holds what it held before.
    LoadTemplateNames();
}

void frmSend1::mnuRead_Click(int index) {
    const std::optional<std::string> text = ReadTemplateText(session_, index);
    // A missing or unreadable file leaves Text1 as it was.
    if (!text) {
        if (!quietRead_) ui::MsgBox(TemplateMissingRequest());
        return;
    }
    Text1.Text(*text);
}

void frmSend1::mnuGroup_Click() {
    {
        // frmSend3 edits groupFlags_ in place through its reference.
        frmSend3 dialog(session_.settings, groupFlags_, Left(), Top());
        dialog.Show(ui::vbModal, this);
    }
    // Mode and label are derived from the flags after the dialog; group mode swaps the two address
    // labels for lblGrp.
    const board::GroupMode mode = GroupModeOf(session_.settings, groupFlags_);
    groupMode_ = mode.on;
    lblGrp.Caption(mode.label);
    lblGrp.Visible(groupMode_);
    NAM.Visible(!groupMode_);
    ADR.Visible(!groupMode_);
}

void frmSend1::mnuLOG_Click() {
    mnuLOG.Checked(!mnuLOG.Checked());
    session_.personal.LOG = mnuLOG.Checked() ? 1 : 0;
}

void frmSend1::mnuSEAL_Click() {
    mnuSEAL.Checked(!mnuSEAL.Checked());
    session_.personal.SEAL = mnuSEAL.Checked() ? 1 : 0;
}

void frmSend1::LoadTemplateNames() {
    // Starting from the current captions means a missing names file leaves them as they are,
    // rather than resetting them to the defaults.
    TemplateNames captions = TemplateCaptions();
    const bool whole = board::LoadTemplateNames(session_, captions);
    // The names read before a failure keep their new text.
    for (int i = 1; i <= TemplateSlots; ++i) {
        mnuSave[i].Caption(captions[static_cast<std::size_t>(i - 1)]);
        mnuRead[i].Caption(captions[static_cast<std::size_t>(i - 1)]);
    }
    // The box follows the menu update, so partly read names already show.
    if (!whole) ui::MsgBox(TemplateNamesReadErrorRequest());
}

TemplateNames frmSend1::TemplateCaptions() const {
    TemplateNames captions;
    // mnuSave alone is read, since both menus are always given the same captions together.
    for (int i = 1; i <= TemplateSlots; ++i) captions[static_cast<std::size_t>(i - 1)] = mnuSave[i].Caption();
    return captions;
}

}  // namespace board
