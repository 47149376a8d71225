#include "platform/core/msgbox.h"

#include "platform/core/services.h"

namespace core {

namespace {
std::string g_title;
}  // namespace

void SetDefaultMsgBoxTitle(std::string title) { g_title = std::move(title); }
const std::string& DefaultMsgBoxTitle() { return g_title; }

MsgBoxResult DefaultAnswer(int style) {
    static constexpr MsgBoxResult kButtons[6][3] = {
        {vbOK, vbOK, vbOK},         {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel},    {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    int buttons = style & 7;
    if (buttons > 5) buttons = 0;
    int def = (style & 0x300) >> 8;
    if (def > 2) def = 0;
    return kButtons[buttons][def];
}

ScriptedMessageBoxes::ScriptedMessageBoxes() : onUnexpected([](const std::string& what) { ReportUnexpected(what); }) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes() = default;

void ScriptedMessageBoxes::answer(std::string_view expected, MsgBoxResult result) {
    queue_.push_back({std::string(expected), result});
}

MsgBoxResult ScriptedMessageBoxes::Show(const MessageBoxRequest& request) {
    shown_.push_back(request);
    if (!queue_.empty() && request.prompt.find(queue_.front().expected) != std::string::npos) {
        MsgBoxResult r = queue_.front().result;
        queue_.pop_front();
        return r;
    }
    std::string what = "unexpected message box: [" + request.title + "] " + request.prompt;
    if (!queue_.empty()) what += " (the next scripted answer expects \"" + queue_.front().expected + "\")";
    if (onUnexpected) onUnexpected(what);
    return DefaultAnswer(request.style);
}

void ScriptedMessageBoxes::verify() {
    for (const Answer& a : queue_)
        if (onUnexpected) onUnexpected("a scripted answer was never used: box with \"" + a.expected + "\"");
    queue_.clear();
}

}  // namespace core
