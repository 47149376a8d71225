#include "platform/core/msgbox.h"

#include <cstdio>
#include <stdexcept>

namespace core {

namespace {

class ConsoleMessageBoxes final : public MessageBoxService {
public:
    MsgBoxResult Show(const MessageBoxRequest& r) override {
        std::fprintf(stderr, "[%s] %s\n", r.title.c_str(), r.prompt.c_str());
        return DefaultAnswer(r.style);
    }
};

ConsoleMessageBoxes g_console;
MessageBoxService* g_service = nullptr;
std::string g_title;

}  // namespace

void SetMessageBoxService(MessageBoxService* service) { g_service = service; }
MessageBoxService& messageBoxService() { return g_service ? *g_service : g_console; }

void SetDefaultMsgBoxTitle(std::string title) { g_title = std::move(title); }
const std::string& DefaultMsgBoxTitle() { return g_title; }

MsgBoxResult MsgBox(std::string_view prompt, int style, std::string_view title) {
    MessageBoxRequest r{std::string(prompt), style, title.empty() ? g_title : std::string(title)};
    return messageBoxService().Show(r);
}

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

ScriptedMessageBoxes::ScriptedMessageBoxes()
    : onUnexpected([](const std::string& what) { throw std::logic_error(what); }) {}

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

ScopedMessageBoxService::ScopedMessageBoxService(MessageBoxService& s) : previous_(g_service) { g_service = &s; }
ScopedMessageBoxService::~ScopedMessageBoxService() { g_service = previous_; }

}  // namespace core
