/*
 * Builds the about box's controls and wires their events in the constructor; Form_Load then fills
 * the version and the administrator's name and mail from the session's settings record. The web
 * label works as a link: moving the pointer over it turns it cyan, and moving it over the form or
 * either frame turns it blue again, since no leave event is used. A click resets the colour and
 * hands the maker's web address to helpers::HomePageOpen.
 */
#include "board/startup/frmVersion.h"

#include <initializer_list>
#include <string>

#include "board/FieldText.h"
#include "platform/core/version.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/helpers/ui/dialogs.h"
#include "shared/helpers/ui/windows.h"

namespace board {

frmVersion::frmVersion(BoardSession& session) : ui::Form("frmVersion"), session_(session) {
    helpers::SetUpFixedDialog(*this, "", ui::vbStartUpOwner, 4425, 3165);
    FontName("ＭＳ ゴシック");
    FontSize(9);

    shpIcon.ShapeKind(ui::vbShapeCircle);
    shpIcon.FillStyle(ui::vbFSSolid);
    shpIcon.FillColor(0xC08000);
    shpIcon.Move(180, 120, 480, 480);
    ui::Label& title = lblTitle.Add(1);
    title.Caption("Ombrel");
    title.ForeColor(ui::vbBlue);
    title.Font({"ＭＳ ゴシック", 14.25, true});
    title.BackStyle(ui::vbTransparent);
    title.Move(840, 120, 1800, 360);
    lblVersion.Font({"ＭＳ ゴシック", 14.25, true});
    lblVersion.BackStyle(ui::vbTransparent);
    lblVersion.Move(2700, 120, 1500, 360);

    fraAdmin.Caption("管理者");
    fraAdmin.Move(120, 660, 4080, 780);
    lblDescription.Add(0).Move(120, 240, 3840, 240);
    Text2.Locked(true);
    Text2.BorderStyle(0);
    Text2.Move(120, 480, 3840, 240);

    fraMaker.Caption("著作権");
    fraMaker.Move(120, 1500, 4080, 1020);
    txtMakerMail.Text(MakerMail);
    txtMakerMail.Locked(true);
    txtMakerMail.BorderStyle(0);
    txtMakerMail.ForeColor(ui::vbRed);
    txtMakerMail.Move(120, 240, 3840, 240);
    lblNotice.Caption(MakerNotice);
    lblNotice.ForeColor(ui::vbRed);
    lblNotice.BackStyle(ui::vbTransparent);
    lblNotice.Move(120, 480, 3840, 240);
    lblWeb.Caption(MakerWebAddress);
    lblWeb.ForeColor(ui::vbBlue);
    lblWeb.FontUnderline(true);
    lblWeb.MousePointer(ui::vbHand);
    lblWeb.BackStyle(ui::vbTransparent);
    lblWeb.Move(120, 720, 3840, 240);

    // The title and version labels are skipped, so the bold 14.25-point fonts set above for them
    // are left alone; every other control gets the font name.
    for (ui::Control* c : controls())
        if (c != &title && c != &lblVersion) c->FontName("ＭＳ ゴシック");
    cmdEnd.Caption("OK");
    cmdEnd.Default(true);
    cmdEnd.Move(3120, 2640, 1080, 375);

    Load = [this] { Form_Load(); };
    // This is the only handler in the form that unloads it.
    cmdEnd.Click = [this] { ui::Unload(*this); };
    lblWeb.Click = [this] { lblWeb_Click(); };
    // The label only turns cyan here; the handlers on the form and both frames below turn it back
    // once the pointer moves off it.
    lblWeb.MouseMove = [this](int, int, double, double) { WebAddressPointedAt(true); };
    for (ui::Object* o : std::initializer_list<ui::Object*>{this, &fraAdmin, &fraMaker})
        o->MouseMove = [this](int, int, double, double) { WebAddressPointedAt(false); };
}

void frmVersion::Form_Load() {
    const records::AlldataRecord& s = session_.settings;
    Caption("Ombrelのﾊﾞｰｼﾞｮﾝ情報");
    // The minor number is padded to two digits, so major 3 and minor 5 show as "Ver 3.05".
    lblVersion.Caption("Ver " + std::to_string(core::VersionMajor) + "." + text::Format(core::VersionMinor, "00"));
    // Up to 15 characters of the second title name and up to 7 of the administrator's name, joined
    // by a space; Trim drops outer blanks of the joined text.
    lblDescription[0].Caption(text::Trim(LeadingText(s.TitleName[1], 15) + " " + LeadingText(s.AdminName, 7)));
    Text2.Text("E-Mail: " + text::Trim(s.AdminMail.get()));
    helpers::WinCloseOff(*this);
}

void frmVersion::WebAddressPointedAt(bool pointed) { lblWeb.ForeColor(pointed ? ui::vbCyan : ui::vbBlue); }

void frmVersion::lblWeb_Click() {
    // The colour is reset first, because the pointer may not pass over the form again before the
    // browser takes focus.
    WebAddressPointedAt(false);
    helpers::HomePageOpen(MakerWebAddress);
}

}  // namespace board
