/*
 * Asks for a name for slot templateNumber_, prefilled with its current caption. On OK it saves
 * that name and the text captured at construction through SaveTemplate. Edits to the message
 * window after the dialog was created are not part of the save.
 */
#include "board/messages/frmSend2.h"

#include <utility>

#include "board/DialogParts.h"
#include "shared/client/ClientFiles.h"
#include "shared/helpers/ui/dialogs.h"

namespace board {

frmSend2::frmSend2(const BoardSession& session, const TemplateNames& captions, int templateNumber, std::string text)
    : ui::Form("frmSend2"),
      session_(session),
      captions_(captions),
      templateNumber_(templateNumber),
      text_(std::move(text)) {
    Caption("保存名称を入力して下さい");
    BorderStyle(ui::vbFixedSingle);
    MinButton(false);
    MaxButton(false);
    StartUpPosition(ui::vbStartUpOwner);
    txtName.MaxLength(20);
    txtName.Move(120, 120, 3735, 270);
    helpers::PlaceButtons(375, {{cmdOk, "OK", 2040, 480, 855}, {cmdCancel, "ｷｬﾝｾﾙ", 3000, 480, 855}});
    cmdOk.Default(true);
    cmdCancel.Cancel(true);
    SetInnerSize(*this, 3945, 915);

    Load = [this] { Form_Load(); };
    txtName.GotFocus = [this] { txtName_GotFocus(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

// at() rejects a number outside 1 to 5 before anything can be saved.
void frmSend2::Form_Load() { txtName.Text(captions_.at(static_cast<std::size_t>(templateNumber_ - 1))); }

void frmSend2::txtName_GotFocus() {
    // Selecting everything on focus lets typing replace the old name at once.
    txtName.SelStart(0);
    txtName.SelLength(txtName.length());
}

void frmSend2::cmdOk_Click() {
    // An empty name keeps the old caption; the text is saved either way.
    const TemplateSave save = SaveTemplate(session_, captions_, templateNumber_, txtName.Text(), text_);
    // One message for each file that could not be written.
    for (const client::SaveResult* result : {&save.names, &save.text})
        if (!result->ok()) ui::MsgBox(TemplateSaveErrorRequest());
    // The dialog closes after OK even when a write failed.
    ui::Unload(*this);
}

void frmSend2::cmdCancel_Click() { ui::Unload(*this); }

}  // namespace board
