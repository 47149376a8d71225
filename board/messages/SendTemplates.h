#pragma once
// The message window's five stored messages (雛型) in the ClientFolder: their names in MSGNAM.ini,
// five CP932 lines that are the captions of the menus 雛型保存 and 雛型読込, and the text of message n
// in MSG00<n>.ini, the CP932 bytes of the message box and nothing else (its line breaks CR LF).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/BoardSession.h"
#include "platform/core/msgbox.h"
#include "shared/client/ClientFiles.h"

namespace board {

inline constexpr std::string_view TemplateNamesFile = "MSGNAM.ini";
inline constexpr int TemplateSlots = 5;
// MSG00<n>.ini, n = 1 to 5.
std::string TemplateTextFile(int n);

// The captions of the items 1 to 5 of both menus; "パターン１" to "パターン５" until MSGNAM.ini names them.
using TemplateNames = std::array<std::string, TemplateSlots>;
TemplateNames DefaultTemplateNames();

// LoadTemplateNames: nothing when MSGNAM.ini is missing; otherwise its lines 1 to 5 become the
// captions in order. False when the file could not be read whole (fewer than five lines, a read
// error): the captions read before the failure keep their new text.
[[nodiscard]] bool LoadTemplateNames(const BoardSession& session, TemplateNames& captions);
// "読み込みに失敗しました", titled "読込エラー".
core::MessageBoxRequest TemplateNamesReadErrorRequest();

// The text of message n; nullopt when its file is missing or cannot be read.
std::optional<std::string> ReadTemplateText(const BoardSession& session, int n);
// "雛型保存で保存しないと読み込めません", titled "読込エラー" (not shown while the window loads).
core::MessageBoxRequest TemplateMissingRequest();

// frmSend2's OK for message n: MSGNAM.ini is rewritten with `name` as line n and the other captions
// as they stand, unless the name is empty (the message keeps its name); then the text, untrimmed,
// replaces MSG00<n>.ini. Each file is written whole through a temporary file, and the second is
// written also when the first failed.
struct [[nodiscard]] TemplateSave {
    client::SaveResult names, text;
};
TemplateSave SaveTemplate(const BoardSession& session, const TemplateNames& captions, int n, std::string_view name,
                          std::string_view text);
// "保存に失敗しました", titled "保存エラー": shown for each file that could not be written.
core::MessageBoxRequest TemplateSaveErrorRequest();

}  // namespace board
