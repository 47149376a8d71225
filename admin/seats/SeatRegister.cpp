#include "admin/seats/SeatRegister.h"

#include <limits>
#include <optional>

#include "platform/os/errors.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/records/recordfiles.h"

namespace admin {

namespace {

// The typed text as a whole number in lo to hi, rounded half to even as the fields are read.
std::optional<double> WholeIn(std::string_view typed, double lo, double hi) {
    const double v = text::RoundHalfEven(text::Val(typed));
    if (!(v >= lo && v <= hi)) return std::nullopt;
    return v;
}

}  // namespace

SeatPageWrite WriteSeatPage(std::string_view seatFile, const SeatPage& page) {
    SeatPageWrite out;
    const std::optional<double> seat = WholeIn(page.seatNumber, 1, static_cast<double>(records::ZasekiRecord::Count));
    if (!seat) return out;
    const int n = static_cast<int>(*seat);
    try {
        records::RecordFileOf<records::ZasekiRecord> file{std::string(seatFile)};
        records::ZasekiRecord rec = file.read(n);
        const std::optional<double> extension = WholeIn(page.extension, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
        if (!extension) return out;
        rec.Name.set(text::Trim(page.name));
        rec.Extension = static_cast<std::int32_t>(*extension);
        rec.Group.set(text::Trim(page.group));
        rec.PcName.set(text::Trim(page.pcName));
        rec.Remarks.set(text::Trim(page.remarks));
        rec.DutyExcluded = static_cast<std::uint8_t>(page.dutyExcluded);
        rec.FixedText = static_cast<std::uint8_t>(page.fixedText);
        rec.Italic = static_cast<std::uint8_t>(page.italic);
        rec.SizeStep = static_cast<std::uint8_t>(page.sizeIndex * 2);
        rec.ForeColour = page.foreColour;
        rec.BackColour = page.backColour;
        file.write(n, rec);
        file.close();
        out.record = rec;
    } catch (const os::IoError&) {
        return out;   // the register reports the failed write; the seat keeps what it had
    }
    out.written = true;
    out.seat = n;
    return out;
}

}  // namespace admin
