/*
 * Builds and drives the time-entry panel on the board window. The constructor lays out every
 * control in twips, wires each event to a member handler and prepares the two clock faces.
 * OpenTimeEntryPanel either loads the month calendar for a period entry, or shows the clock, bar
 * or list frame picked by cboType, whose choice is written back to the session's personal
 * settings. Releases on the dial (dial_), the bars (bar_) and the two time combos each yield a
 * PickedTime, which Picked turns into prefixed text from entry_'s base text and hands to
 * TextPicked; a calendar day click reaches TextPicked directly. RedrawClockFace depends on
 * DrawClockFaces having prepared picAM and picPM first.
 */
#include "board/status/TimeEntryPart.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/core/clock.h"

namespace board {

namespace {

// Where the panel lies in the board window and where its parts lie in it, in twips.
constexpr double PanelLeft = 1920, PanelTop = 720;
// All four frames are moved to this same origin, so which input shows depends only on their
// visibility.
constexpr double FrameLeft = 45, FrameTop = 420;
// The three face pictures are square, FaceSize on each side, at the frame's top left; the clock
// frame is 240 twips taller than a face.
constexpr double FaceSize = 5055, ClockFrameHeight = 5295;
constexpr double BarWidth = 4995, BarHeight = 495;
// Seven day columns of 450 twips make the grid 3150 wide, the same width as the weekday header
// label; rows begin at GridTop, below the header at 480.
constexpr double DayWidth = 450, DayHeight = 360, GridTop = 720;
// Six rows of seven: button i goes to column i % 7 and row i / 7.
constexpr int DayButtons = 42;
// Used as the twip distance between hour ticks on a bar: tick j sits at x = 400 * j, so tick 12
// lands at 4800, inside the 4995-wide bar.
constexpr int MinutesPerBarStep = 400;

constexpr ui::Color LightGreen = ui::RGB(128, 255, 128);
constexpr ui::Color LightYellow = ui::RGB(255, 255, 128);
constexpr ui::Color Grey = ui::RGB(100, 100, 100);
constexpr ui::Color Red = ui::RGB(255, 0, 0);
// Hands on the morning half are drawn Red and all others Blue; both bar lines are always Blue.
constexpr ui::Color Blue = ui::RGB(0, 0, 255);
constexpr ui::Color BarTickColour = 0x000004;

// The hour numbers of the two faces: their place and the morning and afternoon number.
struct HourNumber {
    double x, y;
    const char* am;
    const char* pm;
};
// One entry per hour position, clockwise from the top, in twips inside a face; the single-digit
// morning labels carry a leading space, so every label is two characters wide.
constexpr HourNumber HourNumbers[] = {
    {2440, 80, "12", "24"},   {3600, 370, " 1", "13"},  {4500, 1270, " 2", "14"}, {4800, 2400, " 3", "15"},
    {4500, 3670, " 4", "16"}, {3600, 4530, " 5", "17"}, {2440, 4800, " 6", "18"}, {1270, 4530, " 7", "19"},
    {380, 3670, " 8", "20"},  {100, 2400, " 9", "21"},  {380, 1270, "10", "22"},  {1270, 370, "11", "23"},
};

// Moves the picture's print position to (x, y) before printing, so the text starts there and not
// wherever earlier drawing left the cursor.
void PrintAt(ui::PictureBox& picture, double x, double y, std::string_view text) {
    picture.CurrentX(x);
    picture.CurrentY(y);
    picture.Print(text);
}

// DayOff and Today take their configured colours; Face, and any value the switch does not list,
// fall through to the system button face colour.
ui::Color DayColour(DayBack back) {
    switch (back) {
    case DayBack::DayOff: return static_cast<ui::Color>(DayOffColour);
    case DayBack::Today: return static_cast<ui::Color>(TodayColour);
    case DayBack::Face: break;
    }
    return ui::vbButtonFace;
}

}  // namespace

// Controls are placed first, handlers are wired next, and DrawClockFaces runs last, because it
// reads pic1's scale size, which is only final once pic1 has been sized.
TimeEntryPart::TimeEntryPart(ui::Form& board, BoardSession& session, const StatusSetter& entry)
    : board_(board), session_(session), entry_(entry) {
    // The panel starts hidden at the list kind's height; cboType_Click and OpenTimeEntryPanel set
    // the real height later.
    picCircle.Move(PanelLeft, PanelTop, TimePanelWidth, TimePanelHeights[ListKind]);
    picCircle.Visible(false);
    cboType.Style(ui::vbComboDropdownList);
    cboType.Move(FrameLeft, 60, 2800, 300);
    // The item order follows TimeEntryKinds, and cboType_Click relies on it by taking ListIndex
    // itself as the kind number.
    for (std::string_view kind : TimeEntryKinds) cboType.AddItem(kind);

    for (ui::Frame* f : {&fraType1, &fraType2, &fraType3, &fraType9}) {
        f->BorderStyle(0);
        f->Visible(false);
    }
    fraType1.Move(FrameLeft, FrameTop, FaceSize, ClockFrameHeight);
    // pic1 lies at (0,0) over the two prepared faces; picAM and picPM stay hidden and serve only
    // as the pictures pic1 copies.
    for (ui::PictureBox* p : {&picAM, &picPM, &pic1}) {
        p->BorderStyle(0);
        p->Move(0, 0, FaceSize, FaceSize);
        p->BackColor(ui::vbWhite);
    }
    picAM.Visible(false);
    picPM.Visible(false);

    // Two 495-high bars with 120-twip gaps: bar 0 at y=120 and bar 1 at 120+615=735, ending at
    // 1230, which leaves 120 twips below it in the 1350-high frame.
    fraType2.Move(FrameLeft, FrameTop, FaceSize, 2 * BarHeight + 360);
    for (int i = 0; i < 2; ++i) {
        ui::PictureBox& b = picBar.Add(i);
        b.BorderStyle(0);
        b.Move(0, 120 + i * (BarHeight + 120), BarWidth, BarHeight);
        b.FontSize(8);
    }

    fraType3.Move(FrameLeft, FrameTop, FaceSize, 600);
    Label11.Caption("　　　　時　　　　　分");
    Label11.Move(0, 150, 3000, 240);
    for (int i = 0; i < 2; ++i) {
        ui::ComboBox& c = cboTime.Add(i);
        c.Style(ui::vbComboDropdownList);
        // The hour combo sits at x=0 and the minute combo at x=1140, each 700 wide.
        c.Move(i == 0 ? 0 : 1140, 120, 700, 300);
    }
    // Only the minute list is filled here; the hour list is rebuilt from the current time on every
    // open.
    for (std::string_view m : MinuteItems) cboTime[1].AddItem(m);

    // 7*360+420 = 2940 twips: the six rows from 720 end at 2880, leaving 60 twips below the grid.
    fraType9.Move(FrameLeft, FrameTop, FaceSize, 7 * DayHeight + 420);
    const char* arrows[] = {"<--", "-->"};
    for (int i = 0; i < 2; ++i) {
        cmdNen.Add(i).Caption(arrows[i]);
        cmdNen[i].Move(i == 0 ? 0 : 1260, 60, 500, 330);
        cmdMonth.Add(i).Caption(arrows[i]);
        // Each text box sits between its pair of arrows: txtNen at 540 between 0 and 1260, and
        // txtMonth at 2640 between 2100 and 3240.
        cmdMonth[i].Move(i == 0 ? 2100 : 3240, 60, 500, 330);
    }
    txtNen.Move(540, 60, 680, 330);
    txtMonth.Move(2640, 60, 560, 330);
    Label2.Caption(CalendarHeader);
    Label2.Move(0, 480, 7 * DayWidth, 240);
    // For example, button 9 goes to column 2, row 1, at x=900 and y=1080.
    for (int i = 0; i < DayButtons; ++i) {
        ui::CommandButton& day = cmdHi.Add(i);
        day.Style(ui::vbButtonGraphical);
        day.Move((i % 7) * DayWidth, GridTop + (i / 7) * DayHeight, DayWidth, DayHeight);
    }

    // ---- handlers ----
    cboType.Click = [this] { cboType_Click(); };
    // Only the coordinates are passed on; the two int arguments are dropped.
    pic1.MouseMove = [this](int, int, double x, double y) { pic1_MouseMove(x, y); };
    pic1.MouseUp = [this](int, int, double x, double y) { Pic1_MouseUp(x, y); };
    // The array index says which bar was touched; y is dropped, because on a bar only x decides
    // the time.
    picBar.MouseMove = [this](int index, int, int, double x, double) { picBar_MouseMove(index, x); };
    picBar.MouseUp = [this](int index, int, int, double x, double) { picBar_MouseUp(index, x); };
    cboTime.Click = [this](int) { cboTime_Click(); };
    cmdNen.Click = [this](int index) { cmdNen_Click(index); };
    cmdMonth.Click = [this](int index) { cmdMonth_Click(index); };
    cmdHi.Click = [this](int index) { cmdHi_Click(index); };
    for (ui::TextBox* box : {&txtNen, &txtMonth}) {
        // Setting key to 0 cancels a keystroke that CalendarKeyAccepted rejects.
        box->KeyPress = [](int& key) {
            if (!CalendarKeyAccepted(key)) key = 0;
        };
        // Pasted text is reduced to its digits; the comparison makes the write happen only when
        // something changed, so the Change that the write raises finds nothing left to strip and
        // the chain ends.
        box->Change = [box] {
            const std::string digits = DigitsOnly(box->Text());
            if (digits != box->Text()) box->Text(digits);
        };
    }

    DrawClockFaces();
}

// The pick's hour and minute are put into entry_'s base text by PutTimeIntoMemo; the result, text
// with its prefix and selection, goes to the window through TextPicked.
void TimeEntryPart::Picked(const PickedTime& time) {
    TextPicked(PutTimeIntoMemo(entry_.EntryBaseText, time.hour, time.minute));
}

void TimeEntryPart::OpenTimeEntryPanel() {
    // Resetting the dial and bar state keeps an earlier hover or choice from being drawn on
    // reopening.
    dial_.Reset();
    bar_.Reset();
    picCircle.Width(TimePanelWidth);
    if (entry_.EntryPeriodMode) {
        calendar_.OpenAtToday(session_, calendarMarks_, core::Now());
        ShowCalendar();
        picCircle.Height(CalendarPanelHeight);
        // The period entry hides every time input, including the kind combo, and shows only the
        // calendar frame.
        for (ui::Control* c : std::initializer_list<ui::Control*>{&fraType1, &fraType2, &fraType3, &cboType}) c->Visible(false);
        fraType9.Visible(true);
    } else {
        cboType.Visible(true);
        fraType9.Visible(false);
        // face_ is worked out again from pic1's current scale size before the redraw below uses it
        // for the hands.
        face_ = ClockFaceOf(pic1.ScaleWidth(), pic1.ScaleHeight());
        RedrawClockFace();
        DrawTimeBar();
        cboTime[0].Clear();
        for (const std::string& hour : HourItems(core::Now())) cboTime[0].AddItem(hour);
        // The minute combo keeps its last choice across opens; it starts at the first item only
        // when nothing is selected.
        if (cboTime[1].ListIndex() < 0) cboTime[1].ListIndex(0);
        const int kind = TimeEntryKindOf(session_.personal.TIME);
        // When the stored kind is already selected, cboType_Click is called directly; otherwise
        // setting ListIndex is left to raise Click, which shows the matching frame and sets the
        // panel height.
        if (cboType.ListIndex() == kind) {
            cboType_Click();
        } else {
            cboType.ListIndex(kind);
        }
    }
    picCircle.Visible(true);
    // The panel is brought in front so it lies over the chart.
    picCircle.ZOrder(ui::vbBringToFront);
}

void TimeEntryPart::HideTimeEntryPanel() { picCircle.Visible(false); }

void TimeEntryPart::cboType_Click() {
    const int kind = cboType.ListIndex();
    // ListIndex -1 (nothing selected) or any kind outside ClockKind..ListKind leaves frames and
    // settings untouched.
    if (kind < ClockKind || kind > ListKind) return;
    fraType1.Visible(kind == ClockKind);
    fraType2.Visible(kind == BarKind);
    fraType3.Visible(kind == ListKind);
    picCircle.Height(TimePanelHeights[static_cast<std::size_t>(kind)]);
    // The chosen kind is stored in personal.TIME, which the next OpenTimeEntryPanel reads to
    // preselect it.
    session_.personal.TIME = static_cast<std::int16_t>(kind);
}

// The face is drawn once on picAM with AutoRedraw, frozen as its Picture and copied to picPM; each
// face then gets its own hour numbers at the same places.
void TimeEntryPart::DrawClockFaces() {
    face_ = ClockFaceOf(pic1.ScaleWidth(), pic1.ScaleHeight());
    dial_.Reset();
    const double cx = face_.centreX, cy = face_.centreY, r = face_.radius;

    picAM.AutoRedraw(true);
    picAM.Cls();
    picAM.FillStyle(ui::vbFSSolid);
    picAM.FillColor(LightGreen);
    picAM.DrawWidth(2);
    picAM.Circle(cx, cy, r, ui::vbBlack);
    // Angles quarter+15 up to quarter+75 give 20 thin grey lines at every 15 degrees except 0, 90,
    // 180 and 270; those four are drawn dotted further down.
    for (int quarter = 0; quarter < 360; quarter += 90)
        for (int past = 15; past <= 75; past += 15) DrawClockHand(picAM, quarter + past, 1, Grey);
    picAM.DrawWidth(1);
    // The circle of radius r-80, filled LightGreen, paints over the inner part of those lines and
    // leaves only an 80-twip rim of ticks; the LightYellow circle inside it has radius
    // int(r-80)/2, e.g. r=2500 gives 1210.
    picAM.Circle(cx, cy, r - 80, LightGreen);
    picAM.FillColor(LightYellow);
    picAM.Circle(cx, cy, static_cast<int>(r - 80) / 2, LightYellow);
    picAM.FillStyle(ui::vbFSTransparent);
    picAM.ForeColor(ui::vbBlack);
    picAM.FontSize(16);
    PrintAt(picAM, 2200, 1600, "ＡＭ");
    PrintAt(picAM, 2200, 800, "ＰＭ");
    picAM.FontSize(9);
    // A draw width of 10 makes the PSet a large centre dot.
    picAM.DrawWidth(10);
    picAM.PSet(cx, cy, ui::vbBlack);
    picAM.DrawStyle(ui::vbDot);
    // The quarter lines run dotted from the centre out over both filled circles.
    for (int quarter = 0; quarter < 360; quarter += 90) DrawClockHand(picAM, quarter, 1, Grey);
    picAM.DrawStyle(ui::vbSolid);
    // Freezes the drawing so far as the persistent picture, which picPM copies next without any
    // hour numbers.
    picAM.Picture(picAM.Image());

    picPM.AutoRedraw(true);
    picPM.ForeColor(ui::vbBlack);
    picPM.FontSize(9);
    picPM.Picture(picAM.Picture());
    for (const HourNumber& n : HourNumbers) {
        PrintAt(picAM, n.x, n.y, n.am);
        PrintAt(picPM, n.x, n.y, n.pm);
    }
    // Both faces are frozen again with their numbers, so RedrawClockFace can hand them to pic1.
    picAM.Picture(picAM.Image());
    picPM.Picture(picPM.Image());
}

// Draws from face_'s centre, so face_ must already be set; the width is left as given, and callers
// set it back.
void TimeEntryPart::DrawClockHand(ui::PictureBox& picture, double angle, int width, ui::Color colour) {
    const TwipPoint end = ClockHandEnd(face_, angle);
    picture.DrawWidth(width);
    picture.Line(face_.centreX, face_.centreY, end.x, end.y, colour);
}

void TimeEntryPart::RedrawClockFace() {
    // pic1 shows the afternoon face only while the hover is on the afternoon half; with no hover
    // it shows the morning face.
    pic1.Picture(dial_.HoverHalf == FaceHalf::Afternoon ? picPM.Picture() : picAM.Picture());
    // An angle of -1 means no hover or no choice, and no hand is drawn; the hover hand is thin and
    // dotted, the chosen one 3 wide.
    if (dial_.HoverAngle != -1) {
        pic1.DrawStyle(ui::vbDot);
        DrawClockHand(pic1, dial_.HoverAngle, 1, dial_.HoverHalf == FaceHalf::Morning ? Red : Blue);
        pic1.DrawStyle(ui::vbSolid);
    }
    if (dial_.ChosenAngle != -1) DrawClockHand(pic1, dial_.ChosenAngle, 3, dial_.ChosenHalf == FaceHalf::Morning ? Red : Blue);
    pic1.DrawWidth(1);
}

void TimeEntryPart::pic1_MouseMove(double x, double y) {
    // pic1 is redrawn only when the dial reports that its state changed.
    if (dial_.MouseMove(face_, x, y)) RedrawClockFace();
}

void TimeEntryPart::Pic1_MouseUp(double x, double y) {
    const std::optional<PickedTime> time = dial_.MouseUp(face_, x, y);
    // A release that picks no time neither redraws nor passes anything on.
    if (!time) return;
    RedrawClockFace();
    Picked(*time);
}

// Redraws both bars in full on each call: Cls clears the previous hover and chosen lines before
// the ticks, labels and current lines go back on.
void TimeEntryPart::DrawTimeBar() {
    for (int i = 0; i < 2; ++i) {
        ui::PictureBox& b = picBar[i];
        b.BackColor(i == 0 ? LightYellow : LightGreen);
        b.Cls();
        b.ForeColor(ui::vbBlack);
        // Rounded height integer-halved, e.g. 495 gives 247, so each tick covers only the lower
        // half of the bar.
        const double half = static_cast<int>(std::lround(b.ScaleHeight())) / 2;
        for (int j = 1; j <= 12; ++j) {
            b.Line(MinutesPerBarStep * j, half, MinutesPerBarStep * j, b.ScaleHeight(), BarTickColour);
            // Bar i labels its ticks j+12*i, so bar 0 shows 1 to 12 and bar 1 shows 13 to 24; the
            // text starts 130 twips left of its tick, e.g. at 1070 for the tick at 1200.
            PrintAt(b, MinutesPerBarStep * j - 130, 20, std::to_string(j + 12 * i));
        }
    }
    if (bar_.BarHoverIndex != -1) {
        ui::PictureBox& b = picBar[bar_.BarHoverIndex];
        b.DrawStyle(ui::vbDot);
        b.Line(bar_.BarHoverX, 0, bar_.BarHoverX, b.ScaleHeight(), Blue);
        b.DrawStyle(ui::vbSolid);
    }
    if (bar_.BarChosenIndex != -1) {
        ui::PictureBox& b = picBar[bar_.BarChosenIndex];
        b.DrawWidth(2);
        b.Line(bar_.BarChosenX, 0, bar_.BarChosenX, b.ScaleHeight(), Blue);
        b.DrawWidth(1);
    }
}

void TimeEntryPart::picBar_MouseMove(int index, double x) {
    // Unlike the dial, the bars are redrawn after every move.
    bar_.MouseMove(index, x);
    DrawTimeBar();
}

void TimeEntryPart::picBar_MouseUp(int index, double x) {
    // bar_.MouseUp always gives a time, so every release on a bar makes a pick.
    const PickedTime time = bar_.MouseUp(index, x);
    DrawTimeBar();
    Picked(time);
}

void TimeEntryPart::cboTime_Click() {
    // Both combos need a selection; the hour list is cleared on each open, so its index is -1
    // until an hour is chosen.
    if (cboTime[0].ListIndex() < 0 || cboTime[1].ListIndex() < 0) return;
    const PickedTime time = TimeOfItems(cboTime[0].List(cboTime[0].ListIndex()), cboTime[1].List(cboTime[1].ListIndex()));
    Picked(time);
}

// ---- the period calendar ----

void TimeEntryPart::ShowCalendar() {
    // Copies calendar_'s state into the controls; each of the 42 grid entries drives the button
    // with the same index, including its Tag.
    txtNen.Text(calendar_.txtNen);
    txtMonth.Text(calendar_.txtMonth);
    for (int i = 0; i < DayButtons; ++i) {
        const DayButton& day = calendar_.grid[static_cast<std::size_t>(i)];
        ui::CommandButton& button = cmdHi[i];
        button.Caption(day.caption);
        button.Enabled(day.enabled);
        button.Tag = day.tag;
        button.BackColor(DayColour(day.back));
    }
}

void TimeEntryPart::cmdNen_Click(int index) {
    // The boxes are read back first, so the arrow steps from what they show, hand-typed digits
    // included; ShowCalendar then rewrites them from the result.
    calendar_.txtNen = txtNen.Text();
    calendar_.txtMonth = txtMonth.Text();
    calendar_.YearArrow(session_, calendarMarks_, index, core::Now());
    ShowCalendar();
}

void TimeEntryPart::cmdMonth_Click(int index) {
    calendar_.txtNen = txtNen.Text();
    calendar_.txtMonth = txtMonth.Text();
    calendar_.MonthArrow(session_, calendarMarks_, index, core::Now());
    ShowCalendar();
}

void TimeEntryPart::cmdHi_Click(int index) {
    // When DayClick gives no text, nothing reaches the window.
    if (const std::optional<PrefixedText> text = calendar_.DayClick(index, entry_.EntryBaseText))
        TextPicked(*text);
}

}  // namespace board
