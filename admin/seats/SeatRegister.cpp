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

// A choice of the page as the byte its field holds.
std::optional<std::uint8_t> ByteOf(int choice) {
    if (choice < 0 || choice > 255) return std::nullopt;
    return static_cast<std::uint8_t>(choice);
}

// The page's values as the register stores them; nullopt when one does not fit its field.
std::optional<SeatValues> PageValues(const SeatPage& page) {
    const std::optional<double> extension =
        WholeIn(page.extension, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    const std::optional<std::uint8_t> duty = ByteOf(page.dutyExcluded), fixed = ByteOf(page.fixedText),
                                      italic = ByteOf(page.italic), size = ByteOf(page.sizeIndex * 2);
    if (!extension || !duty || !fixed || !italic || !size) return std::nullopt;
    SeatValues v;
    v.name = text::Trim(page.name);
    v.pcName = text::Trim(page.pcName);
    v.group = text::Trim(page.group);
    v.remarks = text::Trim(page.remarks);
    v.extension = static_cast<std::int32_t>(*extension);
    v.dutyExcluded = *duty;
    v.fixedText = *fixed;
    v.italic = *italic;
    v.sizeStep = *size;
    v.foreColour = page.foreColour;
    v.backColour = page.backColour;
    return v;
}

}  // namespace

void SetSeatValues(records::ZasekiRecord& record, const SeatValues& values) {
    record.Name.set(values.name);
    record.Extension = values.extension;
    record.PcName.set(values.pcName);
    record.Group.set(values.group);
    record.Remarks.set(values.remarks);
    record.DutyExcluded = values.dutyExcluded;
    record.FixedText = values.fixedText;
    record.Italic = values.italic;
    record.SizeStep = values.sizeStep;
    record.ForeColour = values.foreColour;
    record.BackColour = values.backColour;
}

SeatPageWrite WriteSeatPage(std::string_view seatFile, const SeatPage& page) {
    SeatPageWrite out;
    const std::optional<double> seat = WholeIn(page.seatNumber, 1, static_cast<double>(records::ZasekiRecord::Count));
    const std::optional<SeatValues> values = PageValues(page);
    if (!seat || !values) return out;
    const int n = static_cast<int>(*seat);
    try {
        records::RecordFileOf<records::ZasekiRecord> file{std::string(seatFile)};
        records::ZasekiRecord rec = file.read(n);
        SetSeatValues(rec, *values);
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
