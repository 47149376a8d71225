#pragma once
// The names by which the programs of this system find and start each other: their program files,
// the outside programs they start, and the window titles they look for. Every program file keeps
// its name with ".exe" on every platform; the file layer finds a file whatever the letter case, so
// an upper-case spelling below names the same file.
#include <array>
#include <string>
#include <string_view>

namespace programs {

// ---- the program files of this system ----
inline constexpr std::string_view Board = "Velkor.exe";           // the board
inline constexpr std::string_view OtherBoard = "Quorvane.exe";    // the board under its other name
inline constexpr std::string_view Admin = "Dunmere.exe";          // the administrator program
inline constexpr std::string_view Timesheet = "勤務表.exe";       // the timesheet program
inline constexpr std::string_view GroupSummary = "Gantrel.exe";   // the group summary
inline constexpr std::string_view DutyRota = "Warvel.exe";        // the security-duty rota editor
inline constexpr std::string_view WorkRecord = "Tallomer.exe";    // the work-record viewer
inline constexpr std::string_view LoanRegister = "Lendrick.exe";  // the loan-item register
inline constexpr std::string_view Updater = "行き先.exe";         // the start-up updater
inline constexpr std::string_view Launcher = "Tirrow.exe";        // the resident tray launcher
inline constexpr std::string_view MemoReader = "MEMO.exe";        // the memo reader
inline constexpr std::string_view Checker = "Scrudel.exe";        // the server data checker

// Every program file of this system. A window is asked to close by another program only when its
// process runs one of them.
inline constexpr std::array<std::string_view, 12> SystemProgramFiles = {
    Board,        OtherBoard, Admin,   Timesheet, GroupSummary, DutyRota,
    LoanRegister, WorkRecord, Updater, Launcher,  MemoReader,   Checker,
};

// The upper-case spellings some command lines, refusals and process-name tests use (the ".EXE "
// marker of a command line, "Velkor.EXE" in a process name): the same files as above.
inline constexpr std::string_view BoardEXE = "Velkor.EXE";
inline constexpr std::string_view OtherBoardEXE = "Quorvane.EXE";
inline constexpr std::string_view UpdaterEXE = "行き先.EXE";
inline constexpr std::string_view LauncherEXE = "Tirrow.EXE";
inline constexpr std::string_view MemoReaderEXE = "MEMO.EXE";

// ---- outside programs ----
inline constexpr std::string_view Schedule = "Schedule.exe";  // the schedule program, in the program folder
// The messengers the personal settings may name; their windows are found by these titles.
inline constexpr std::string_view Messenger = "ipmsg.exe";        // the messenger
inline constexpr std::string_view MessengerWindow = "IPMSG";
inline constexpr std::string_view PopupTool = "Pobblepopup.exe";  // the pop-up messaging tool
inline constexpr std::string_view PopupToolWindow = "Pobble ポップアップ";

// The folder beside the server folder that holds the program images the clients install from.
inline constexpr std::string_view SetupFolder = "SETUP";

// ---- window titles (a title matches when it contains the text, ignoring case) ----
inline constexpr std::string_view LauncherWindow = "Lumbrisk";  // the tray launcher's window keeps this word
inline constexpr std::string_view MemoWindow = "メモ機能";      // the memo window
// The captions of the board window and of its list view hold this text: a second start of the
// board brings them to the front.
inline constexpr std::string_view BoardTitleMark = "Ombrel";

// The board window's caption: the company and section titles (as the board cuts them), a blank
// between them, and " Ombrel".
inline std::string BoardTitle(std::string_view company, std::string_view section) {
    return std::string(company) + " " + std::string(section) + " " + std::string(BoardTitleMark);
}

}  // namespace programs
