#pragma once
// The desktop around the programs: web pages in the browser, the help file, the library check, the
// operating-system family.
#include <array>
#include <cstdint>
#include <string_view>

namespace helpers {

// Shows a web address in the desktop's browser, started by argument list, without waiting for it.
// Only http and https addresses (an address without a scheme that starts with "www." opens as
// http) and file addresses ("file:" URLs, or paths such as "C:\x.htm" and "\\server\share\x.htm")
// of documents that are not programs are opened: the addresses come from a shared file every PC
// can write. Nothing is shown on any failure.
void HomePageOpen(std::string_view address);

// Opens the help file at a keyword: an HTML help of the same base name beside the help file
// ("行き先ヘルプ.html" or ".htm") is opened in the browser with the keyword as its fragment;
// otherwise the help file itself is opened through its association. The owner window cannot own
// the window of an outside program and is not used. Nothing is shown on any failure.
void HelpPage(std::intptr_t ownerWindow, std::string_view helpFile, std::string_view keyword);

// The library files the board's library check looks for, in its order. Entries 1, 2, 21 and 22
// are the runtime of this build.
inline constexpr std::array<std::string_view, 31> LibraryFileTable = {
    "OmbrelRtJp.dll", "OmbrelRt.dll",   "StdOle2.tlb",    "OleAut32.dll",   "OlePro32.dll",  "AsycFilt.dll",
    "Ctl3d32.dll",    "ComCat.dll",     "richtx32.ocx",   "RchTxJP.dll",    "RichEd32.dll",  "GAPI32.dll",
    "msflxgrd.ocx",   "FlxGdJP.dll",    "comdlg32.ocx",   "CmDlgJP.dll",    "MSJtEr35.dll",  "MSJInt35.dll",
    "MSVCRT40.dll",   "MSJet35.dll",    "OmbrelExpr.dll", "OmbrelData.dll", "MSRD2x35.dll",  "MsRepl35.dll",
    "ODBCJt32.dll",   "ODBCJI32.dll",   "ODBCTL32.dll",   "wsock32.dll",    "icmp.dll",      "mshtml.tlb",
    "SHDOCVW.DLL",
};

// Whether a library the programs ask for is available. This build provides what every library of
// LibraryFileTable stood for, so the answer comes from that table (names without regard to case):
// all are there, except "wsock32.dll" and "icmp.dll" when this PC cannot ping, and "SHDOCVW.DLL"
// and "mshtml.tlb" when no web view is available. Any other name is not found.
bool DllChk(std::string_view fileName);

// The operating-system family: 2, the NT family, whose behaviour the programs get everywhere.
std::int16_t WinVerGet();

// Returns the picture it is given; the board's time-entry panel draws through it.
template <class Picture>
Picture& PicPass(Picture& picture) {
    return picture;
}

}  // namespace helpers
