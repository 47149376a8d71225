// The end of the desktop session: every form asked, then unloaded, and the program ended; the
// signals that bring it.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>

#include "platform/ui/input.h"
#include "platform/ui/sessionend.h"
#include "platform/ui/testing.h"
#include "tests/ui/test_forms.h"

using uitest::Log;
using Lines = std::vector<std::string>;

namespace {

struct frmLogged : ui::Form {
    frmLogged(std::string name, Log& log) : ui::Form(name) {
        QueryUnload = [this, &log, name](int& cancel, int mode) {
            log.add(name + ".QueryUnload " + std::to_string(mode));
            if (keepOpen) cancel = 1;
        };
        Unload = [this, &log, name](int& cancel) {
            log.add(name + ".Unload");
            cancel = 1;   // the session ends all the same
        };
        Activate = [&log, name] { log.add(name + ".Activate"); };
    }
    bool keepOpen = false;
};

}  // namespace

TEST(UiSessionEnd, EveryFormIsAskedThenUnloadedAndTheProgramEnds) {
    ui::test::Session ui;
    Log log;
    frmLogged board("frmMain", log), memo("frmMemoList", log);
    ui.run([&] {
        board.Show();
        memo.Show(ui::vbModeless, &board);
    });
    log.clear();
    EXPECT_TRUE(ui.endSession());
    EXPECT_EQ(log.lines, (Lines{"frmMain.QueryUnload 2", "frmMemoList.QueryUnload 2", "frmMain.Unload",
                                "frmMemoList.Unload"}));
    EXPECT_FALSE(board.loaded());
    EXPECT_FALSE(memo.loaded());
    EXPECT_TRUE(ui.ended());
    EXPECT_EQ(ui::vbAppWindows, 2);
}

TEST(UiSessionEnd, AFormThatCancelsKeepsTheProgramRunning) {
    ui::test::Session ui;
    Log log;
    frmLogged board("frmMain", log), memo("frmMemoList", log);
    board.keepOpen = true;   // the board defers its end to a timer of its own
    ui.run([&] {
        board.Show();
        memo.Show();
    });
    log.clear();
    EXPECT_FALSE(ui.endSession());
    EXPECT_EQ(log.lines, (Lines{"frmMain.QueryUnload 2"}));
    EXPECT_TRUE(board.loaded());
    EXPECT_TRUE(memo.loaded());
    EXPECT_FALSE(ui.ended());
}

TEST(UiSessionEnd, TheSignalsReachThePipeTheEventLoopWatches) {
    ASSERT_EQ(ui::SessionEndSignalFd(), -1);
    int fd = ui::InstallSessionEndSignals();
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ui::InstallSessionEndSignals(), fd);   // once
    EXPECT_FALSE(ui::TakeSessionEndSignal());
    for (int sig : {SIGTERM, SIGHUP}) {
        ASSERT_EQ(raise(sig), 0);   // the process goes on: the handler only writes to the pipe
        pollfd p{fd, POLLIN, 0};
        EXPECT_EQ(poll(&p, 1, 1000), 1) << sig;
        EXPECT_TRUE(ui::TakeSessionEndSignal()) << sig;
        EXPECT_FALSE(ui::TakeSessionEndSignal()) << sig;
    }
    ui::RemoveSessionEndSignals();
    EXPECT_EQ(ui::SessionEndSignalFd(), -1);
}

// The session manager's question before a logout: every form is asked with a mode it may cancel;
// when all agree, the end that follows unloads them without asking again. An end called off
// meanwhile (another program cancelled the logout) makes the next end ask again.
TEST(UiSessionEnd, TheSessionManagersQuestionComesOnceBeforeTheEnd) {
    ui::test::Session ui;
    Log log;
    frmLogged board("frmMain", log);
    bool cancellable = false;
    board.QueryUnload = [&](int& cancel, int mode) {
        cancellable = ui::input::SessionEndCancellable();
        log.add("frmMain.QueryUnload " + std::to_string(mode));
        if (board.keepOpen) cancel = 1;
    };
    ui.run([&] { board.Show(); });
    board.keepOpen = true;
    log.clear();
    EXPECT_FALSE(ui::input::QuerySessionEnd());
    EXPECT_TRUE(cancellable);
    EXPECT_TRUE(board.loaded());

    board.keepOpen = false;
    EXPECT_TRUE(ui::input::QuerySessionEnd());
    EXPECT_FALSE(ui::input::SessionEndCancellable());
    ui::input::SessionEndCalledOff();
    EXPECT_TRUE(ui::input::QuerySessionEnd());
    EXPECT_EQ(log.lines, (Lines{"frmMain.QueryUnload 2", "frmMain.QueryUnload 2", "frmMain.QueryUnload 2"}));
    log.clear();
    EXPECT_TRUE(ui.endSession());
    EXPECT_EQ(log.lines, (Lines{"frmMain.Unload"}));
    EXPECT_TRUE(ui.ended());
}
