/*
 * Turns the seat file's fixed-length records into what each seat on the chart shows. Refresh reads
 * the file, reads it again when it changed, and merges the two reads record by record through
 * AgreedRecords. Apply then decodes each record that differs from the last applied bytes and
 * passes it to ApplySeat, which sets that seat's view. The last bytes, board day, status colours,
 * reset flags and seat count are kept, so the next Apply can skip unchanged records or repaint
 * every seat when one of those inputs moved. Font entries are taken only during the first read,
 * and Layout stores placement without touching the views.
 */
#include "board/chart/SeatChart.h"

#include <algorithm>

#include "board/StatusTable.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/presence/BoardDay.h"

namespace board {

using records::ZasekiRecord;

// A linear search: the first match wins, so a code listed twice maps to its lower index.
int StatusIndexOf(std::int16_t statusCode) {
    for (std::size_t i = 0; i < StatusCodeOfIndex.size(); ++i)
        if (StatusCodeOfIndex[i] == statusCode) return static_cast<int>(i);
    return -1;
}

std::int32_t StatusColourOf(const records::AlldataRecord& settings, std::int16_t statusCode, std::int16_t statusDay,
                            int boardDay) {
    // Slot 10 of StatusColour is the colour for no usable status, one past the ten slots that
    // status indices use.
    const std::int32_t unset = settings.StatusColour[10];
    const int index = StatusIndexOf(statusCode);
    if (index < 0) return unset;
    // A daily-reset status counts only on the day it was set: with StatusResetDaily[3] = 1, a
    // status of index 3 set on day 100 and seen on day 101 shows the unset colour.
    if (settings.StatusResetDaily[index] != 0 && statusDay != boardDay) return unset;
    return settings.StatusColour[index];
}

namespace {

// The text padded with blanks and cut to exactly `width` characters.
std::string Fit(std::string_view s, std::size_t width) { return text::Left(std::string(s) + text::Space(width), width); }

// A whole number with leading zeros to `width` digits, the sign before them ("00123", "-01").
std::string Digits(long n, std::size_t width) {
    // The digits come from the magnitude so the zeros go between the sign and the number:
    // Digits(-1, 2) builds "01", then returns "-01".
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

}  // namespace

std::string SeatTipData(const ZasekiRecord& seat) {
    if (seat.Extension == NoTipExtension) return text::Space(SeatTipDataLength);
    // Every field is padded or cut to its own width so the columns keep fixed offsets: 11 + 5 + 4
    // + 16 + 20 + 4 = 60, SeatTipDataLength, the positions BuildSeatTipText cuts from.
    return Fit(records::SetStampText(seat.SetDate, seat.SetTime), 11) + Fit(Digits(seat.Extension, 5), 5) +
           Fit(seat.Group.get(), 4) + Fit(seat.PcName.get(), 16) + Fit(seat.Remarks.stored(), 20) +
           Fit(records::SetterSeatText(seat.SetterSeat), 4);
}

SeatChart::SeatChart() = default;

void SeatChart::Layout(const records::AlldataRecord& settings, int orientation, std::int32_t zoomPercent,
                       double viewHeight, double viewWidth) {
    orientation_ = orientation;
    zoom_ = zoomPercent;
    // Only the placement is recomputed; views_ and fonts_ are untouched, so a relayout keeps what
    // each seat shows.
    layout_ = LayoutSeats(settings, orientation, zoomPercent, viewHeight, viewWidth);
}

bool SeatChart::Visible(int index) const {
    // The index is checked against seatCount before layout_.seats and views_ are read.
    return index >= 0 && index < layout_.seatCount && layout_.seats[index].onCanvas && !views_[index].hiddenByName;
}

bool SeatChart::Fixed(int index) const {
    // fonts_ is empty until the first read, so no seat is fixed before it, and seats past that
    // read's records never are.
    return index >= 0 && static_cast<std::size_t>(index) < fonts_.size() && fonts_[index].size != 0;
}

std::int32_t SeatChart::LabelFontSize(int index, std::int32_t fontPoints) const {
    // The entry is SizeStep + 1, so this adds SizeStep: 9 points with SizeStep 2 gives entry 3 and
    // an 11-point label.
    return Fixed(index) ? fontPoints + fonts_[index].size - 1 : fontPoints;
}

bool SeatChart::LabelItalic(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < fonts_.size() && fonts_[index].italic != 0;
}

std::string AgreedRecords(const std::string& first, const std::string& second, const std::string& previous) {
    // Identical reads need no record-by-record comparison.
    if (first == second) return first;
    constexpr std::size_t length = ZasekiRecord::Length;
    std::string agreed = first;
    // The result keeps the length of first; records are compared in steps of ZasekiRecord::Length,
    // and the last one may be short.
    for (std::size_t at = 0; at < first.size(); at += length) {
        const std::string_view one = std::string_view(first).substr(at, length);
        // A second read shorter than first gives an empty view for the records it lacks, which
        // counts as a disagreement.
        const std::string_view two = at < second.size() ? std::string_view(second).substr(at, length) : std::string_view();
        if (one == two) continue;
        // The record of previous, cut or NUL-padded to exactly the size of first's slice, so
        // replace keeps the string's length.
        std::string kept(at < previous.size() ? std::string_view(previous).substr(at, length) : std::string_view());
        kept.resize(one.size(), '\0');
        agreed.replace(at, one.size(), kept);
    }
    return agreed;
}

ChartRefresh SeatChart::Refresh(const records::AlldataRecord& settings, std::string_view seatFilePath, double now) {
    const std::string path = text::Trim(seatFilePath);
    std::string bytes;
    try {
        bytes = os::ReadAllBytes(path);
        // A second read is made only at the first read or when the file differs from the bytes
        // last applied.
        if (!firstReadDone_ || bytes != lastBytes_) {
            std::string again;
            try {
                again = os::ReadAllBytes(path);
            } catch (const os::IoError&) {
                again = lastBytes_;   // no second look: nothing changed is taken
            }
            bytes = AgreedRecords(bytes, again, lastBytes_);
        }
    } catch (const os::IoError&) {
        // A seat file missing from a folder that is there holds no records yet: nothing to read.
        // Anything else (the folder unreachable, a failed read) is a read error.
        const os::PathCheck check = os::CheckPath(path);
        // Only a missing file with a file-not-found error goes on, with bytes left empty so Apply
        // sees no records; any other failure returns ReadError and leaves the views and lastBytes_
        // as they were.
        if (check.state != os::PathState::Missing || check.error != os::ErrFileNotFound) {
            ChartRefresh failed;
            failed.outcome = ChartRefresh::Outcome::ReadError;
            return failed;
        }
    }
    // The board day is derived here, so Apply can also be driven with a chosen day.
    return Apply(std::move(bytes), settings, presence::BoardDay(now));
}

ChartRefresh SeatChart::Apply(std::string bytes, const records::AlldataRecord& settings, int boardDay) {
    ChartRefresh result;
    const int seatCount = records::SeatsShown(settings);
    // Copies of the first 11 colours and 10 reset flags, compared with the copies from the last
    // apply to detect a settings change.
    std::array<std::int32_t, 11> colours{};
    std::copy_n(settings.StatusColour.begin(), colours.size(), colours.begin());
    std::array<std::int16_t, 10> resetDaily{};
    std::copy_n(settings.StatusResetDaily.begin(), resetDaily.size(), resetDaily.begin());

    // Every seat is painted again at the first read and when something it is painted from other
    // than its record changed; otherwise only the records that differ from the last read.
    const bool all = !firstReadDone_ || boardDay != lastBoardDay_ || colours != lastColours_ ||
                     resetDaily != lastResetDaily_ || seatCount != lastSeatCount_;
    // Unchanged is returned only when nothing forces a full repaint and the bytes are identical;
    // the stored state is left as it was.
    if (!all && bytes == lastBytes_) {
        result.outcome = ChartRefresh::Outcome::Unchanged;
        return result;
    }

    const std::size_t length = ZasekiRecord::Length;
    // Rounds up so a trailing partial record is still applied: with a Length of 100, 250 bytes
    // give 3 records, then capped at seatCount.
    const int records = static_cast<int>(std::min<std::size_t>((bytes.size() + length - 1) / length, seatCount));
    // Font entries are rebuilt from scratch at the first read, where all is true, so no record is
    // skipped and fonts_ gets one entry per record in order.
    if (!firstReadDone_) fonts_.clear();
    std::string padded;
    for (int i = 0; i < records; ++i) {
        std::string_view slice = std::string_view(bytes).substr(i * length, length);
        // A record is skipped only when the last bytes held it in full and byte for byte; one that
        // was short last time is applied again.
        if (!all && (i + 1) * length <= lastBytes_.size() && slice == std::string_view(lastBytes_).substr(i * length, length))
            continue;
        // The short last record is NUL-padded into padded, which outlives slice for the rest of
        // the iteration.
        if (slice.size() < length) {
            padded.assign(slice);
            padded.resize(length, '\0');
            slice = padded;
        }
        const ZasekiRecord z = ZasekiRecord::decode(slice);
        // Fixed only for FixedText exactly 1; the + 1 keeps SizeStep 0 a non-zero, fixed entry.
        if (!firstReadDone_) fonts_.push_back({z.FixedText == 1 ? z.SizeStep + 1 : 0, z.Italic});
        // A seat is reported only when its view really differs, so a reapplied record that shows
        // the same adds nothing.
        const SeatView before = views_[i];
        ApplySeat(i, z, settings, boardDay);
        if (!(views_[i] == before)) result.changedSeats.push_back(i);
    }
    if (!firstReadDone_) {
        firstReadDone_ = true;
        result.fontsSet = true;
    }
    // Stored after the loop so the next Apply compares against these bytes and the settings they
    // were painted with.
    lastBytes_ = std::move(bytes);
    lastBoardDay_ = boardDay;
    lastColours_ = colours;
    lastResetDaily_ = resetDaily;
    lastSeatCount_ = seatCount;
    return result;
}

void SeatChart::ApplySeat(int index, const ZasekiRecord& z, const records::AlldataRecord& settings, int boardDay) {
    if (z.SeatNo == 0) return;   // a record not in use: the seat keeps what it shows
    SeatView& v = views_[index];
    const std::string name = text::RTrim(z.Name.stored());
    // Only the hidden flag changes; the rest of the view stays as it was.
    if (name == HiddenSeatName) {
        v.hiddenByName = true;
        return;
    }
    v.hiddenByName = false;
    if (name.empty()) {
        // A vacant seat: no name, no tip, no status text; a fixed label keeps its own colours.
        v.caption.clear();
        v.tipData.clear();
        v.setterSeat = 0;
        v.statusText.clear();
        // Here only FixedText 1 keeps the record's colours, while an occupied seat below takes
        // them for any non-zero FixedText.
        if (z.FixedText == 1) {
            v.boxColour = z.BackColour;
            v.nameColour = z.ForeColour;
        } else {
            v.boxColour = settings.StatusColour[10];
            v.nameColour = NameBlack;
        }
        return;
    }
    v.caption = name;
    v.tipData = SeatTipData(z);
    v.setterSeat = z.SetterSeat;
    v.statusText = z.Destination.get();
    if (z.FixedText != 0) {
        v.boxColour = z.BackColour;
        v.nameColour = z.ForeColour;
    } else {
        // The name turns blue once the board day has moved past StatusDay, which is why a new
        // board day repaints every seat in Apply.
        v.boxColour = StatusColourOf(settings, z.StatusCode, z.StatusDay, boardDay);
        v.nameColour = z.StatusDay == boardDay ? NameBlack : NameBlue;
    }
}

}  // namespace board
