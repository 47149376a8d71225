#pragma once
// What the settings dialogs have in common: where they open, their help topics, and how they show
// and store the texts and numbers of the settings record held in memory.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "admin/AdminSession.h"
#include "platform/text/strings.h"
#include "platform/ui/ui.h"
#include "shared/records/fields.h"

namespace admin {

// A settings dialog opens at the main window's top-left corner and takes its icon.
void PlaceAtMainWindow(ui::Form& dialog, const AdminSession& session);

// The keyword of a settings dialog's help topic: "共通サーバ設定", a full-width blank and the topic.
std::string HelpKeyword(std::string_view topic);
// ？ of a settings dialog: the program's help at the dialog's topic, owned by the main window
// (by the dialog itself when it has no main window).
void ShowTopicHelp(const AdminSession& session, ui::Form& dialog, std::string_view topic);

// The 保存 of a modal settings dialog changed the record: the main window writes it after the close.
inline void MarkChanged(AdminSession& session, SettingsDialog dialog) {
    session.DialogChanged[static_cast<std::size_t>(dialog)] = true;
}

// The first `chars` characters of a stored text, trimmed of half-width blanks.
template <std::size_t N>
std::string FieldText(const records::FixedText<N>& field, std::size_t chars) {
    return text::Trim(text::Left(field.get(), chars));
}

// Stores a typed text into a field: trimmed of half-width blanks, followed by blanks, cut to the
// field's width on a character boundary.
template <std::size_t N>
void StoreTrimmed(records::FixedText<N>& field, std::string_view typed) {
    field.set(text::Trim(typed));
}

// Entering the box selects its whole text, so what is typed next replaces it.
void SelectAllOnFocus(ui::TextBox& box);
// Selects the whole text of a box.
void SelectAll(ui::TextBox& box);

// The number a box holds: its leading decimal number (blanks skipped, reading stops at the first
// character that does not belong to it; no number gives 0), rounded to an integer, a half to the
// even neighbour.
double BoxNumber(std::string_view typed);

// The box's number when it lies within min..max; nullopt otherwise.
std::optional<std::int64_t> BoxNumberIn(std::string_view typed, std::int64_t min, std::int64_t max);

// A number box whose number must fit its field (16 or 32 bits): outside the field's range the
// message "<label>は<min>～<max>の範囲で設定して下さい" ("設定エラー", information) is shown, the
// focus returns to the box and nullopt comes back.
template <class Int>
[[nodiscard]] std::optional<Int> NumberForField(ui::TextBox& box, std::string_view label);

// The message of a number outside its range, with the focus back to the box.
void RefuseNumber(ui::TextBox& box, std::string_view label, std::int64_t min, std::int64_t max);

template <class Int>
std::optional<Int> NumberForField(ui::TextBox& box, std::string_view label) {
    constexpr std::int64_t min = std::numeric_limits<Int>::min(), max = std::numeric_limits<Int>::max();
    if (std::optional<std::int64_t> n = BoxNumberIn(box.Text(), min, max)) return static_cast<Int>(*n);
    RefuseNumber(box, label, min, max);
    return std::nullopt;
}

}  // namespace admin
