#pragma once
// Message boxes: library code never shows anything itself; the procedures that have a message show
// it through MsgBox, which the message-box service of the interface services answers (the running
// program's windows, or a test's script; platform/core/services.h).
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Buttons, icon, default button and modality, added together into one style value.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
    vbApplicationModal = 0, vbSystemModal = 4096,
};
// The button pressed.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MessageBoxRequest {
    std::string prompt;
    int style = vbOKOnly;
    std::string title;   // already defaulted to the program's title when the caller gave none

    int buttons() const { return style & 7; }
    int icon() const { return style & 0x70; }
    int defaultButton() const { return style & 0x300; }
    bool systemModal() const { return (style & vbSystemModal) != 0; }
};

// The title a box gets when the caller gives none (the program's title).
void SetDefaultMsgBoxTitle(std::string title);
const std::string& DefaultMsgBoxTitle();

// Shows a message box through the interface services and returns the button pressed.
MsgBoxResult MsgBox(std::string_view prompt, int style = vbOKOnly, std::string_view title = {});
// Shows a request a procedure made (its prompt, style and title).
MsgBoxResult MsgBox(const MessageBoxRequest& request);

// The button a box answers with when Enter is pressed: its default button.
MsgBoxResult DefaultAnswer(int style);

// Scripted answers for tests: answers from a queue of scripted answers and records every box.
// A box that no queued answer was meant for is reported through onUnexpected (by default
// core::ReportUnexpected, which a test harness makes fail the test with the box's text) and then
// answered with its default button. Installed as the message-box service by whoever owns it
// (the headless test driver, testsupport::ScriptedBoxes).
class ScriptedMessageBoxes {
public:
    struct Answer {
        std::string expected;   // the prompt must contain this text (empty: any prompt)
        MsgBoxResult result;
    };
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();

    // Queues the answer for the next box, which must contain `expected` in its prompt.
    void answer(std::string_view expected, MsgBoxResult result);
    MsgBoxResult Show(const MessageBoxRequest& request);

    const std::vector<MessageBoxRequest>& shown() const { return shown_; }
    std::size_t pending() const { return queue_.size(); }
    // Reports every queued answer that no box took (through onUnexpected) and clears them.
    void verify();

    std::function<void(const std::string& what)> onUnexpected;

private:
    std::deque<Answer> queue_;
    std::vector<MessageBoxRequest> shown_;
};

}  // namespace core
