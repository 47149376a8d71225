#include "board/memo/MemoTemplates.h"

#include <algorithm>
#include <vector>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/client/ClientFiles.h"
#include "shared/helpers/filehelpers.h"
#include "shared/helpers/memofiles.h"
#include "shared/records/recordfiles.h"

namespace board {

namespace {

constexpr std::string_view Prefix = "MemoPtn";
constexpr std::string_view Extension = ".ini";
constexpr std::string_view FilePattern = "MemoPtn*.ini";
constexpr std::array<std::string_view, MemoTemplateSlots> EmptyCaptions = {"パターン１", "パターン２", "パターン３",
                                                                         "パターン４", "パターン５"};

std::string TemplatePath(std::string_view clientFolder, int slot, std::string_view name) {
    return records::FileIn(clientFolder, MemoTemplateFileName(slot, name));
}

}  // namespace

bool MemoTemplateMenu::anyPresent() const { return std::ranges::any_of(present, [](bool p) { return p; }); }

std::string MemoTemplateFileName(int slot, std::string_view name) {
    return std::string(Prefix) + std::to_string(slot) + std::string(name) + std::string(Extension);
}

MemoTemplateMenu MemoPtnMenuRefresh(std::string_view clientFolder) {
    MemoTemplateMenu menu;
    for (int k = 0; k < MemoTemplateSlots; ++k) menu.captions[k] = std::string(EmptyCaptions[k]);
    std::vector<std::string> files;
    try {
        files = os::ListDir(clientFolder, FilePattern);
    } catch (const os::IoError&) {
        return menu;
    }
    int taken = 0;
    for (const std::string& file : files) {
        if (taken == MemoTemplateSlots) break;
        const std::string digit = text::Mid(file, Prefix.size() + 1, 1);
        if (digit.size() != 1 || digit[0] < '1' || digit[0] > '0' + MemoTemplateSlots) continue;
        const std::size_t nameChars = text::Len(file) - Prefix.size() - 1 - Extension.size();
        const int slot = digit[0] - '0';
        menu.captions[slot - 1] = text::Mid(file, Prefix.size() + 2, nameChars);
        menu.present[slot - 1] = true;
        ++taken;
    }
    return menu;
}

std::optional<std::string> ReadMemoTemplate(std::string_view clientFolder, int slot, std::string_view caption) {
    try {
        return text::Cp932Decode(os::ReadAllBytes(TemplatePath(clientFolder, slot, caption)));
    } catch (const os::IoError&) {
        return std::nullopt;
    }
}

bool MemoTemplateNameRefused(std::string_view name) { return helpers::FindSubjectBadChar(name).has_value(); }

MemoTemplateAction MemoTemplateActionOf(std::string_view chosenName) {
    if (text::Trim(chosenName).empty()) return MemoTemplateAction::Cancel;
    if (chosenName == MemoTemplateDeleteName) return MemoTemplateAction::Delete;
    return MemoTemplateAction::Save;
}

client::SaveResult SaveMemoTemplate(std::string_view clientFolder, int slot, std::string_view slotCaption,
                                    std::string_view chosenName, std::string_view text) {
    const std::string oldPath = TemplatePath(clientFolder, slot, slotCaption);
    switch (MemoTemplateActionOf(chosenName)) {
    case MemoTemplateAction::Cancel:
        return {};
    case MemoTemplateAction::Delete:
        helpers::KillQuietly(oldPath);
        return {};
    case MemoTemplateAction::Save:
        break;
    }
    const std::string newPath = TemplatePath(clientFolder, slot, chosenName);
    if (MemoTemplateNameRefused(chosenName)) return {os::IoError(os::ErrBadFileName, newPath)};
    client::SaveResult written =
        client::Attempt(newPath, [&] { os::WriteAllBytesAtomic(newPath, text::Cp932Encode(text)); });
    // The file layer finds names without regard to case, so a name that differs from the old one in
    // case only was written into the old file itself.
    if (written.ok() && !text::EqualsNoCase(newPath, oldPath)) helpers::KillQuietly(oldPath);
    return written;
}

}  // namespace board
