#include "satellites/dutyrota/DutyChooser.h"

#include <algorithm>
#include <optional>

#include "platform/os/errors.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/width.h"
#include "shared/records/recordfiles.h"
#include "shared/records/roster.h"
#include "shared/records/zaseki.h"

namespace dutyrota {

namespace {

// The widening of names in the chooser and the work-record viewer: letters, parentheses, blanks.
const text::WidthTable NameTable{text::WideUpper | text::WideLower | text::WideParens | text::WideBlank};

// A person the chooser offers: not excluded from duty, not vacant, not hidden.
bool OfferedForDuty(const records::ZasekiRecord& seat) {
    const std::string name = seat.Name.get();
    return seat.DutyExcluded == 0 && !name.empty() && name != "999";
}

// name5: the widened name, filled, cut to five characters.
std::string Name5(const records::ZasekiRecord& seat, std::string_view filler) {
    return text::Left(NameWiden(seat.Name.get()) + std::string(filler), 5);
}

std::string Destination(const records::ZasekiRecord& seat) { return text::Trim(text::Left(seat.Destination.get(), 20)); }

struct Seat {
    int number;
    records::ZasekiRecord record;
};
// The offered seats of the seat file, 1 to seatCount, that could be read (a missing file gives none).
std::vector<Seat> OfferedSeats(const SelectListSource& source) {
    std::vector<Seat> seats;
    try {
        auto file = records::OpenToReadIfPresent<records::ZasekiRecord>(
            records::FileIn(source.serverFolder, records::ZasekiFile));
        if (!file) return seats;
        for (int i = 1; i <= source.seatCount; ++i) {
            try {
                records::ZasekiRecord seat = file->read(i);
                if (OfferedForDuty(seat)) seats.push_back({i, std::move(seat)});
            } catch (const os::IoError&) {
                // This seat is skipped.
            }
        }
    } catch (const os::IoError&) {
        // A seat file that cannot be opened: nobody is offered.
    }
    return seats;
}

}  // namespace

std::string NameWiden(std::string_view name) { return text::ToWide(name, NameTable); }

std::vector<std::string> SelectListMake(const SelectListSource& source) {
    std::vector<std::string> items;
    if (!source.orderByEnd) {
        for (const Seat& seat : OfferedSeats(source))
            items.push_back(Name5(seat.record, "　　　　　　　") + "｜" + Destination(seat.record));
        return items;
    }

    std::optional<records::RecordFileOf<records::TukiRecord>> tuki;
    try {
        tuki = records::OpenToReadIfPresent<records::TukiRecord>(records::FileIn(source.serverFolder, records::TukiFile));
    } catch (const os::IoError&) {
        // Nobody has a plan.
    }
    const std::size_t day = static_cast<std::size_t>(std::clamp(source.position, 1, 32) - 1);
    std::vector<std::string> sorted;
    for (const Seat& seat : OfferedSeats(source)) {
        int end = 0;
        if (tuki) {
            try {
                const records::TukiRecord r = tuki->read(seat.number);
                const records::TukiArea& area = records::TukiAreaOf(r, source.rosterMonth);
                if (area.Month == source.rosterMonth) end = area.PlanEnd[day];
            } catch (const os::IoError&) {
                // A timesheet record that cannot be read: this person has no plan.
            }
        }
        const std::string key = text::Format(end, "0000");
        sorted.push_back(key + Name5(seat.record, "     ") + "｜" + (end == 0 ? "    " : key) + "｜" +
                         Destination(seat.record));
    }
    // Latest planned end first, persons without a plan last; the rest of the line orders equal keys.
    std::sort(sorted.begin(), sorted.end());
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) items.push_back(it->substr(4));
    return items;
}

int NameSearch(const std::vector<std::string>& items, std::string_view text) {
    if (text.empty()) return -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

}  // namespace dutyrota
