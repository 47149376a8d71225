#include "admin/AdminSession.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/helpers/shellhelpers.h"
#include "shared/records/recordfiles.h"

namespace admin {

namespace {

// The text padded with blanks or cut to `n` characters.
std::string Column(std::string_view s, std::size_t n) {
    std::string t = text::Left(s, n);
    std::size_t len = text::Len(t);
    return len < n ? t + text::Space(n - len) : t;
}

}  // namespace

std::string SeatCaptionOf(int seatNo, const records::ZasekiRecord& z) {
    return std::to_string(seatNo) + "\r\n" + text::Left(z.Name.get(), 5);
}

std::string SeatSummaryOf(const records::ZasekiRecord& z) {
    return Column(z.Name.get(), 5) + text::Format(z.Extension, "00000") + Column(z.Group.get(), 4) +
           Column(z.PcName.get(), 16) + z.Remarks.get();
}

bool AdminSession::LoadSeatCaptions() {
    const std::string path = records::FileIn(folder(), records::ZasekiFile);
    const int shown = records::SeatsShown(store.record);
    bool read = true;
    try {
        // A missing seat file reads as NUL records, as one just created would; it is not created.
        std::optional<records::RecordFileOf<records::ZasekiRecord>> file =
            records::OpenToReadIfPresent<records::ZasekiRecord>(path);
        for (int i = 0; i < SeatTotal; ++i) {
            SeatView& seat = Seats[static_cast<std::size_t>(i)];
            seat.Shown = i < shown;
            if (!seat.Shown) continue;
            records::ZasekiRecord z = file ? file->read(i + 1) : records::ZasekiRecord{};
            seat.Caption = SeatCaptionOf(i + 1, z);
            seat.Summary = SeatSummaryOf(z);
        }
    } catch (const os::IoError&) {
        read = false;
    }
    SeatsChanged.notify();
    return read;
}

void AdminSession::SeatWritten(int seatNo, const records::ZasekiRecord& written) {
    if (seatNo < 1 || seatNo > SeatTotal) return;
    SeatView& seat = Seats[static_cast<std::size_t>(seatNo - 1)];
    seat.Caption = SeatCaptionOf(seatNo, written);
    seat.Summary = SeatSummaryOf(written);
    SeatChanged.notify(seatNo - 1);
}

void AdminSession::ShowHelp(ui::Form& window, std::string_view keyword) const {
    helpers::HelpPage(reinterpret_cast<std::intptr_t>(&window), records::FileIn(folder(), "行き先ヘルプ.HLP"), keyword);
}

}  // namespace admin
