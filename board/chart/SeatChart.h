#pragma once
// The seat chart as the board shows it: the places of the seats (ChartLayout) and what each seat
// shows from the seat file Zaseki.tmp: the name, the box colour of the status, the name colour that
// tells whether the status was set on the current board day, the tip data and the status text.
// A refresh reads the seat file in one piece and changes only the seats whose record changed since
// the last read; a seat's visibility follows its place and its last record at every layout and
// refresh.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/chart/ChartLayout.h"
#include "shared/records/alldata.h"
#include "shared/records/zaseki.h"

namespace board {

// Name colours of a seat that is not fixed: black when its status was set on the current board
// day, blue otherwise.
inline constexpr std::int32_t NameBlack = 0x000000;
inline constexpr std::int32_t NameBlue = 0xFF0000;
// The box colour of a seat before the first read.
inline constexpr std::int32_t InitialBoxColour = 0xFFFFFF;
// The name that hides a seat.
inline constexpr std::string_view HiddenSeatName = "999";
// The extension that gives a seat no tip.
inline constexpr std::int32_t NoTipExtension = 999;
inline constexpr std::size_t SeatTipDataLength = 60;

// The StatusIndex of a status code, -1 for a code outside the table (0, never set, included).
int StatusIndexOf(std::int16_t statusCode);

// The box colour of a seat that is not fixed: the colour of its status, or the UnsetColour for a
// code outside the table and for a status with the daily-reset flag not set on the board day.
std::int32_t StatusColourOf(const records::AlldataRecord& settings, std::int16_t statusCode, std::int16_t statusDay,
                            int boardDay);

// SeatTipData: 60 characters for the tips. 1-11 "MM/DD hh:mm" of the last change (SetStampText:
// blanks when there is no stamp), 12-16 the extension in five digits, 17-20 the group, 21-36 the PC
// name, 37-56 the remarks, 57-60 the setter (SetterSeatText: its seat in four digits, 9998 set
// automatically, 9999 another negative value). A seat with extension 999 gets 60 blanks: it shows
// no tip.
std::string SeatTipData(const records::ZasekiRecord& seat);

// What a seat shows.
struct SeatView {
    std::string caption;                   // the name without trailing blanks; empty for a vacant seat
    std::int32_t nameColour = NameBlack;   // the label's text colour
    std::int32_t boxColour = InitialBoxColour;
    std::string tipData;                   // SeatTipData (the label's tag); empty for a vacant seat
    std::int16_t setterSeat = 0;           // the record's SetterSeat, whom the tip names; 0 for a vacant seat
    std::string statusText;                // the trimmed status text (the box's tag)
    bool hiddenByName = false;             // the last record applied was named "999"
    friend bool operator==(const SeatView&, const SeatView&) = default;
};

// A seat's entry taken at the first complete read: its size entry (0 for an ordinary seat,
// SizeStep + 1 for a fixed one) and its italic flag. A non-zero size entry makes the seat fixed
// for the whole board window: larger font, clicks ignored.
struct SeatFontEntry {
    std::int32_t size = 0;
    std::int32_t italic = 0;
};

struct [[nodiscard]] ChartRefresh {
    enum class Outcome {
        Read,        // the file was read and applied
        Unchanged,   // the file, the board day and the colours are as at the last read: nothing to do
        ReadError,   // the file could not be read: nothing changed (読み込みエラー)
    };
    Outcome outcome = Outcome::Read;
    std::vector<int> changedSeats;   // indices of the seats whose view changed
    bool fontsSet = false;           // the first complete read: font sizes and italics take effect
};

// The seat file's bytes as two reads agree on them, record by record: a record the reads disagree
// on (it was being written) keeps its bytes of `previous`, the last agreed read (NUL bytes, a
// record not in use, when that held none), so the seat keeps what it shows until the next refresh.
std::string AgreedRecords(const std::string& first, const std::string& second, const std::string& previous);

class SeatChart {
public:
    SeatChart();

    // ---- layout ----
    // Places the seats for an orientation and zoom in a view of the given size.
    void Layout(const records::AlldataRecord& settings, int orientation, std::int32_t zoomPercent, double viewHeight,
                double viewWidth);
    const ChartLayout& layout() const { return layout_; }
    int orientation() const { return orientation_; }
    std::int32_t zoomPercent() const { return zoom_; }

    // ---- refresh ----
    // RefreshSeatChart: reads the seat file whole and applies it; `now` decides the board day. A
    // seat file missing from its folder reads as no records; an unreachable folder or a failed read
    // is a read error. A board writes one record in one write, yet a read at the same moment may
    // see half of it: when the file differs from the last read, it is read once more and a record
    // is taken only when both reads agree (AgreedRecords).
    ChartRefresh Refresh(const records::AlldataRecord& settings, std::string_view seatFilePath, double now);
    // Applies the bytes of the seat file as read: records 1 .. SeatCount that the file holds (a last
    // record cut short reads NUL bytes beyond the end). Records equal to the last read are passed
    // over unless the board day or the status colours changed since.
    ChartRefresh Apply(std::string bytes, const records::AlldataRecord& settings, int boardDay);
    bool FirstReadDone() const { return firstReadDone_; }

    // ---- what the seats show ----
    const SeatView& seat(int index) const { return views_[index]; }
    // Shown: a seat of the chart whose box lies on the canvas and whose last record did not hide it.
    bool Visible(int index) const;
    bool HasName(int index) const { return !views_[index].caption.empty(); }
    // A fixed seat (its size entry of the first read is not 0).
    bool Fixed(int index) const;
    // The font of its label: [FONT  ] + size entry − 1 for a fixed seat, else [FONT  ].
    std::int32_t LabelFontSize(int index, std::int32_t fontPoints) const;
    bool LabelItalic(int index) const;

private:
    void ApplySeat(int index, const records::ZasekiRecord& z, const records::AlldataRecord& settings, int boardDay);

    ChartLayout layout_;
    int orientation_ = OrientUp;
    std::int32_t zoom_ = 100;

    std::array<SeatView, 300> views_;
    std::vector<SeatFontEntry> fonts_;   // lstKotei
    bool firstReadDone_ = false;
    // The last read, and what it was applied with.
    std::string lastBytes_;
    int lastBoardDay_ = -1;
    std::array<std::int32_t, 11> lastColours_{};
    std::array<std::int16_t, 10> lastResetDaily_{};
    int lastSeatCount_ = -1;
};

}  // namespace board
