/*
 * Reads and writes the message window's stored messages: a names file whose lines become the five
 * captions, and one CP932 text file per slot. Read failures come back as false or nullopt instead
 * of exceptions. Each kind of failure has a matching warning request, built by Warning.
 */
#include "board/messages/SendTemplates.h"

#include <vector>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "shared/client/ClientFiles.h"

namespace board {

namespace {

core::MessageBoxRequest Warning(std::string_view prompt, std::string_view title) {
    core::MessageBoxRequest r;
    r.prompt = std::string(prompt);
    r.style = core::vbOKOnly | core::vbExclamation;
    r.title = std::string(title);
    return r;
}

}  // namespace

// Example: n = 3 gives "MSG003.ini". n is not range-checked here, so 12 would give "MSG0012.ini".
std::string TemplateTextFile(int n) { return "MSG00" + std::to_string(n) + ".ini"; }

TemplateNames DefaultTemplateNames() { return {"パターン１", "パターン２", "パターン３", "パターン４", "パターン５"}; }

bool LoadTemplateNames(const BoardSession& session, TemplateNames& captions) {
    const std::string path = session.ClientFile(TemplateNamesFile);
    // A missing names file is not an error: the captions stay as passed in and the result is true.
    if (!os::FileExists(path)) return true;
    std::vector<std::string> lines;
    try {
        lines = os::ReadTextLines(path);
    } catch (const os::IoError&) {
        return false;
    }
    // Copies only as many lines as both sides have. Three lines replace captions 1 to 3, keep 4
    // and 5, and give false. Six lines give true, and the sixth is ignored.
    for (std::size_t i = 0; i < captions.size() && i < lines.size(); ++i) captions[i] = lines[i];
    return lines.size() >= captions.size();
}

core::MessageBoxRequest TemplateNamesReadErrorRequest() { return Warning("読み込みに失敗しました", "読込エラー"); }

std::optional<std::string> ReadTemplateText(const BoardSession& session, int n) {
    try {
        return text::Cp932Decode(os::ReadAllBytes(session.ClientFile(TemplateTextFile(n))));
    } catch (const os::IoError&) {
        return std::nullopt;
    }
}

core::MessageBoxRequest TemplateMissingRequest() { return Warning("雛型保存で保存しないと読み込めません", "読込エラー"); }

TemplateSave SaveTemplate(const BoardSession& session, const TemplateNames& captions, int n, std::string_view name,
                          std::string_view text) {
    TemplateSave save;
    if (!name.empty()) {
        std::vector<std::string> lines(captions.begin(), captions.end());
        // at() throws std::out_of_range for n outside 1 to 5 instead of writing past the vector.
        lines.at(static_cast<std::size_t>(n - 1)) = std::string(name);
        save.names = client::WriteLinesWhole(session.ClientFile(TemplateNamesFile), lines);
    }
    const std::string path = session.ClientFile(TemplateTextFile(n));
    save.text = client::Attempt(path, [&] { os::WriteAllBytesAtomic(path, text::Cp932Encode(text)); });
    return save;
}

core::MessageBoxRequest TemplateSaveErrorRequest() { return Warning("保存に失敗しました", "保存エラー"); }

}  // namespace board
