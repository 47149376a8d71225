#pragma once
// Starting other programs and finding their windows: the programs never call each other; they
// start one another by command line, wait for a started program to end, and find each other's
// top-level windows by title, to bring one to the front or ask it to close.
//
// A command line is one text: a program file, a blank and the arguments ("C:\Apps\Tallomer.exe
// /WAKE=1"). The program file ends at the marker ".EXE " (found in the upper-cased text, so
// ".exe " too); the rest, without the blanks after the marker, is the argument text, which the
// program gets exactly (see os::StartProgramFile). Nothing is ever run through a shell.
//
// Window titles are compared upper-cased (ASCII letters), each cut to its first 255 bytes in
// Shift-JIS; windows with an empty title are passed over; top-level windows are looked at from the
// front to the back, hidden ones included.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace helpers {

// Starts a program with arguments, or opens a document, folder or program file:
// - With ".EXE " (its last occurrence): when the program file up to and including ".EXE" exists,
//   it is started with the arguments in a normal window with the focus; result 0. A missing file
//   gives 2 and starts nothing. A file that exists but cannot be started throws os::IoError.
// - Otherwise the text names a document, folder or address, opened with the desktop's default
//   application, from a working folder: for a text beginning with "..\" the text resolved against
//   the program folder (PathChg) and that file's folder; for another text with a backslash, the
//   text as it is and the part before its last backslash; for a text without a backslash, the
//   text in the program folder (an address as it is) and the program folder. Result 2 when the
//   document or folder does not exist or its type has no default application, else 0. A program
//   file (".exe") is never handed to the desktop: it is started directly without arguments from
//   its own folder (a missing one gives 2, one that cannot be started throws os::IoError).
// The owner window cannot own an outside program's window and is not used.
[[nodiscard]] std::int16_t TskKidou(std::intptr_t ownerWindow, std::string_view text);

// Starts the command line's program (its file ends at the first ".EXE ", or the whole line without
// one) with its arguments in a normal window with the focus and waits until it has ended, letting
// the caller's windows handle their events meanwhile (core::PumpEvents) (the caller disables what must not be used).
// False at once, starting nothing, when FilChk2 of the line is false. A program that cannot be
// started although its file exists throws os::IoError.
[[nodiscard]] bool TskDouki(std::string_view commandLine);

// Whether the program file at the head of a command line exists: the line up to and including its
// first ".EXE ", or the whole line without one; a file counts when it is not hidden (a name
// beginning with "."). Any error gives false.
bool FilChk2(std::string_view commandLine);

struct [[nodiscard]] TskChkResult {
    std::int16_t found = 0;      // 1 when a window title contains the text
    std::uint32_t window = 0;    // the match furthest back; meaningful when found is 1
};
// Looks for a top-level window whose title contains the text; the last match (furthest back)
// counts. With close -1 that one window is asked to close, without waiting, but only when its
// process runs one of programs::SystemProgramFiles on this PC: a window of any other program (an editor
// showing a file of that name) is found and never closed.
TskChkResult TskChk(std::string_view text, std::int16_t close = 0);

// Brings the window whose title is exactly the text (case ignored; the frontmost one when several
// are) to the front, or its dialog in front of it when it has one. True when there is one.
[[nodiscard]] bool TskActive(std::string_view title);

// Brings every window whose title contains the text to the front, from the front one to the one
// furthest back (which ends in front). True when at least one title contains it.
[[nodiscard]] bool TskActiveLike(std::string_view text);

// Removes the close box and the Close item of the window menu of a window found by TskChk. (A
// form of the program does this with WinCloseOff of shared/helpers/ui.)
void WinCloseOff(std::uint32_t window);

// Shows the desktop's shut-down dialog, which asks the user first. 1 when it was shown, 0 when no
// such dialog is available on this desktop.
[[nodiscard]] std::int32_t DialogWinEnd();

}  // namespace helpers
