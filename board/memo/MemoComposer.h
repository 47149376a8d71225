#pragma once
// The board's memo composer without its window: who a new memo goes to, the chooser of several
// addressees, the addressee line, and the secret mode taken from the personal settings. The memo
// file names, the writer and Memo.ini are the memo window's shared procedures
// (shared/helpers/memofiles.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/helpers/memofiles.h"

namespace board {

// The secret mode [MSEAC ] holds: 1 = memos are written secret; any value but 1 (a hand-edited
// line) is plain, so that a mark and an extension always exist for it.
std::int16_t MemoSecretModeOf(std::int16_t mseac);

// The addressee of a composer opened for a seat (TargetSeat) or, with -1, for everybody.
struct MemoComposerAddressee {
    std::int16_t seat = -1;   // AddresseeSeat
    std::string name;         // AddresseeName: "全員へ連絡", or the first word of the seat's name
    std::string line;         // lblAite: "件名：", or "宛先：" and the name
};
// Reads the seat's record from the seat file for a seat; a file that cannot be read leaves the name
// empty.
MemoComposerAddressee MemoComposerAddresseeOf(std::string_view seatFile, std::int16_t targetSeat);

// The lines of the several-addressee chooser: for seats 1 to seatCount of the seat file, every seat
// that is no fixed label and whose first five name characters are not all blank, as its name
// followed by blanks cut to 20 characters and the seat number in three digits. A failure while
// reading ends the list; the lines read so far stay.
std::vector<std::string> MemoChooserLines(std::string_view seatFile, std::int32_t seatCount);
// A chosen line as the hidden lists take it: characters 1 to 20 trimmed and characters 21 to 23.
struct MemoChoice {
    std::string name;
    std::string seat;
};
MemoChoice MemoChoiceOf(std::string_view chooserLine);

// The addressees a send goes to: the chosen ones (names and three-digit seats of the hidden lists,
// entry by entry) or, when none are chosen, the composer's own addressee.
std::vector<helpers::MemoAddressee> MemoAddresseesOf(const std::vector<std::string>& chosenNames,
                                                     const std::vector<std::string>& chosenSeats,
                                                     const MemoComposerAddressee& own);
// The addressee line for the current choice: "宛先：" and the chosen names trimmed and joined by
// ","; with none chosen, the composer's own line again, so that the line names whom the memo goes
// to.
std::string MemoAddresseeLine(const std::vector<std::string>& chosenNames, const MemoComposerAddressee& own);

}  // namespace board
