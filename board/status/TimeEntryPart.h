#pragma once
// The time-entry panel as a part of the board window: beside the status text, over the top left
// corner of the chart, the input kind and then one of the four frames, which share one place (the
// clock, the time bars, the lists and, for a status that needs a period, the month calendar). A
// pick gives the status text with its prefix to the window (TextPicked).
#include <functional>

#include "board/BoardSession.h"
#include "board/status/PeriodCalendar.h"
#include "board/status/StatusEntry.h"
#include "board/status/TimeEntryPanel.h"
#include "platform/ui/ui.h"

namespace board {

class TimeEntryPart {
    // Declared first: the controls below are made on the board window.
    ui::Form& board_;

public:
    // `entry` gives the default text a pick builds on and whether the status needs a period.
    TimeEntryPart(ui::Form& board, BoardSession& session, const StatusSetter& entry);

    ui::PictureBox picCircle{&board_, "picCircle"};
    ui::ComboBox cboType{&picCircle, "cboType"};
    ui::Frame fraType1{&picCircle, "fraType1"};                        // the clock
    ui::PictureBox picAM{&fraType1, "picAM"};                          // the prepared morning face
    ui::PictureBox picPM{&fraType1, "picPM"};                          // the prepared afternoon face
    ui::PictureBox pic1{&fraType1, "pic1"};                            // the live face
    ui::Frame fraType2{&picCircle, "fraType2"};                        // the time bars
    ui::ControlArray<ui::PictureBox> picBar{&fraType2, "picBar"};      // 0 the hours 0-12, 1 the hours 12-24
    ui::Frame fraType3{&picCircle, "fraType3"};                        // the lists
    ui::Label Label11{&fraType3, "Label11"};
    ui::ControlArray<ui::ComboBox> cboTime{&fraType3, "cboTime"};      // 0 hours, 1 minutes
    ui::Frame fraType9{&picCircle, "fraType9"};                        // the month calendar
    ui::ControlArray<ui::CommandButton> cmdNen{&fraType9, "cmdNen"};   // 0 a year back, 1 a year on
    ui::TextBox txtNen{&fraType9, "txtNen"};
    ui::ControlArray<ui::CommandButton> cmdMonth{&fraType9, "cmdMonth"};   // 0 a month back, 1 a month on
    ui::TextBox txtMonth{&fraType9, "txtMonth"};
    ui::Label Label2{&fraType9, "Label2"};                             // the weekday header
    ui::ControlArray<ui::CommandButton> cmdHi{&fraType9, "cmdHi"};     // the 42 day buttons

    // A time or a day picked: the status text with its prefix, for the window's text box.
    std::function<void(const PrefixedText&)> TextPicked;

    // Shows the panel for the entry: the calendar for a period, else the input kind of the personal
    // settings with the hours from now on.
    void OpenTimeEntryPanel();
    void HideTimeEntryPanel();
    // Prepares the morning and afternoon faces.
    void DrawClockFaces();

private:
    void DrawClockHand(ui::PictureBox& picture, double angle, int width, ui::Color colour);
    void RedrawClockFace();
    void DrawTimeBar();
    void cboType_Click();
    void pic1_MouseMove(double x, double y);
    void Pic1_MouseUp(double x, double y);
    void picBar_MouseMove(int index, double x);
    void picBar_MouseUp(int index, double x);
    void cboTime_Click();
    void ShowCalendar();
    void cmdNen_Click(int index);
    void cmdMonth_Click(int index);
    void cmdHi_Click(int index);
    void Picked(const PickedTime& time);

    BoardSession& session_;
    const StatusSetter& entry_;
    ClockFace face_;
    ClockDial dial_;
    TimeBar bar_;
    PeriodCalendar calendar_;
    CalendarMarks calendarMarks_;
};

}  // namespace board
