#include "board/memo/MemoComposer.h"

#include "board/FieldText.h"
#include "platform/os/errors.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/chars.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"

namespace board {

namespace {

constexpr std::string_view ToEverybodyName = "全員へ連絡";
constexpr std::string_view AddresseeCaption = "宛先：";
constexpr std::string_view SubjectCaption = "件名：";
constexpr std::size_t ChooserNameChars = 20;

}  // namespace

std::int16_t MemoSecretModeOf(std::int16_t mseac) { return mseac == 1 ? 1 : 0; }

MemoComposerAddressee MemoComposerAddresseeOf(std::string_view seatFile, std::int16_t targetSeat) {
    MemoComposerAddressee a;
    a.seat = targetSeat;
    if (targetSeat == -1) {
        a.name = std::string(ToEverybodyName);
        a.line = std::string(SubjectCaption);
        return a;
    }
    try {
        const auto z = records::ReadRecordOf<records::ZasekiRecord>(seatFile, targetSeat);
        a.name = helpers::FirstWordGet(z.Name.stored());
    } catch (const os::IoError&) {
        // A seat record that cannot be read leaves the name empty.
    }
    a.line = std::string(AddresseeCaption) + text::Trim(a.name);
    return a;
}

std::vector<std::string> MemoChooserLines(std::string_view seatFile, std::int32_t seatCount) {
    std::vector<std::string> lines;
    try {
        records::RecordFileOf<records::ZasekiRecord> file(seatFile, false);
        for (std::int32_t seat = 1; seat <= seatCount; ++seat) {
            const records::ZasekiRecord z = file.read(seat);
            if (z.FixedText != 0 || LeadingText(z.Name, 5).empty()) continue;
            lines.push_back(text::Left(z.Name.stored() + text::Space(ChooserNameChars), ChooserNameChars) +
                            helpers::MemoSeatText(z.SeatNo));
        }
    } catch (const os::IoError&) {
        // A failed read ends the list: the lines read so far stay.
    }
    return lines;
}

MemoChoice MemoChoiceOf(std::string_view chooserLine) {
    return {text::Trim(text::Left(chooserLine, ChooserNameChars)), text::Mid(chooserLine, ChooserNameChars + 1, 3)};
}

std::vector<helpers::MemoAddressee> MemoAddresseesOf(const std::vector<std::string>& chosenNames,
                                                     const std::vector<std::string>& chosenSeats,
                                                     const MemoComposerAddressee& own) {
    if (chosenNames.empty()) return {{own.name, own.seat}};
    std::vector<helpers::MemoAddressee> out;
    for (std::size_t i = 0; i < chosenNames.size(); ++i) {
        const double seat = i < chosenSeats.size() ? text::Val(chosenSeats[i]) : 0;
        out.push_back({chosenNames[i], static_cast<std::int16_t>(seat)});
    }
    return out;
}

std::string MemoAddresseeLine(const std::vector<std::string>& chosenNames, const MemoComposerAddressee& own) {
    if (chosenNames.empty()) return own.line;
    std::string line(AddresseeCaption);
    for (std::size_t i = 0; i < chosenNames.size(); ++i) {
        if (i > 0) line += ',';
        line += text::Trim(chosenNames[i]);
    }
    return line;
}

}  // namespace board
