#pragma once
// Memo templates: up to five memo texts in the program folder, one file per slot named "MemoPtn",
// the slot digit 1 to 5, the template's name and ".ini" (MemoPtn2定例会議.ini), holding the memo
// box's text as Shift-JIS bytes. The composer's menus 雛形読込 and 雛形保存 show them by slot.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/client/ClientFiles.h"

namespace board {

inline constexpr int MemoTemplateSlots = 5;
// What the naming window hands back for 削除.
inline constexpr std::string_view MemoTemplateDeleteName = "DEL_DEL_DEL";

// The template menus: per slot (index 0 = slot 1) the caption of mnuRead(k) and mnuSave(k) (the
// template's name, or パターン１ to パターン５ for an empty slot) and whether mnuRead(k) is enabled.
struct MemoTemplateMenu {
    std::array<std::string, MemoTemplateSlots> captions;
    std::array<bool, MemoTemplateSlots> present{};
    // The menu 雛形読込 is enabled.
    bool anyPresent() const;
    friend bool operator==(const MemoTemplateMenu&, const MemoTemplateMenu&) = default;
};

// The file name of a template: "MemoPtn", the slot digit, the name as typed, ".ini".
std::string MemoTemplateFileName(int slot, std::string_view name);

// The menus from the template files of the program folder ("MemoPtn*.ini"), taken in the order of
// their names without regard to case, at most five: the slot is the name's 8th character and the
// template's name what stands between it and ".ini"; a later file of a slot overrides an earlier
// one. A file whose 8th character is no slot digit 1 to 5 is not a template and is passed over.
MemoTemplateMenu MemoPtnMenuRefresh(std::string_view clientFolder);

// The text of the template in a slot under the caption the menu shows; nullopt when it cannot be
// read ("雛型読込に失敗しました").
std::optional<std::string> ReadMemoTemplate(std::string_view clientFolder, int slot, std::string_view caption);

// A name the naming window refuses: it holds a character of the subject's forbidden characters, so
// that no template file lies outside the program folder or has a name a file cannot have.
bool MemoTemplateNameRefused(std::string_view name);

// What 雛形保存 does with the name the naming window hands back (lblMemoSaveName).
enum class MemoTemplateAction { Cancel, Delete, Save };
MemoTemplateAction MemoTemplateActionOf(std::string_view chosenName);

// Saves, renames or deletes the template of a slot whose menu caption is `slotCaption`, as
// `chosenName` says. A save writes the new file first and deletes the slot's old file only after
// that succeeded, so a failed save ("保存に失敗しました") keeps the template; a name refused by
// MemoTemplateNameRefused fails (52) before anything is touched. Cancel and Delete never fail.
client::SaveResult SaveMemoTemplate(std::string_view clientFolder, int slot, std::string_view slotCaption,
                                    std::string_view chosenName, std::string_view text);

}  // namespace board
