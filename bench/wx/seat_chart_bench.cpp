// A seat chart of 300 shapes under 300 labels, as the board draws its seats: the time to repaint the
// whole chart, and to change the colour and caption of every seat and show the result.
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/wx_bench [OUT.png]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/bench.h"
#include "platform/ui/ui.h"
#include "platform/ui/wx/testing.h"

namespace {

namespace wxt = ui::wx::testing;
using Clock = std::chrono::steady_clock;

constexpr int Columns = 20, Rows = 15, SeatW = 56, SeatH = 36, Gap = 4;

class frmSeats : public ui::Form {
public:
    frmSeats() : ui::Form("frmSeats") {
        Caption("座席表");
        BorderStyle(ui::vbFixedSingle);
        const double t = ui::TwipsPerPixel;
        Move(0, 0, (Columns * (SeatW + Gap) + Gap + 6) * t, (Rows * (SeatH + Gap) + Gap + 25) * t);
        for (int i = 0; i < Columns * Rows; ++i) {
            double x = (Gap + (i % Columns) * (SeatW + Gap)) * t, y = (Gap + (i / Columns) * (SeatH + Gap)) * t;
            ui::Shape& s = Shape1.Add(i);
            s.Move(x, y, SeatW * t, SeatH * t);
            s.FillStyle(ui::vbFSSolid);
            s.FillColor(ui::RGB(192, 255, 192));
            ui::Label& l = Label1.Add(i);
            l.Move(x, y + 4 * t, SeatW * t, (SeatH - 8) * t);
            l.BackStyle(ui::vbTransparent);
            l.Alignment(ui::vbCenter);
            l.Caption("社員" + std::to_string(i + 1) + "\r\n在席");
        }
    }
    ui::ControlArray<ui::Shape> Shape1{this, "Shape1"};
    ui::ControlArray<ui::Label> Label1{this, "Label1"};
};


}  // namespace

int main(int argc, char** argv) {
    wxt::Session session;
    if (!session.available()) {
        std::printf("wx seat chart: skipped (no X server: %s)\n", session.why().c_str());
        return 0;
    }
    frmSeats form;
    form.Show();
    if (!wxt::RunEventsUntil([&] { return wxt::PaintCount(form) > 0; }, 3000)) {
        std::printf("wx seat chart: the window was never painted\n");
        return 1;
    }
    wxt::RunEventsFor(200);

    const int rounds = 30;
    std::vector<double> repaint, change;
    long paintsBefore = wxt::PaintCount(form);
    for (int r = 0; r < rounds; ++r) {
        auto t0 = Clock::now();
        wxt::RepaintNow(form);
        repaint.push_back(bench::Millis(Clock::now() - t0));
    }
    long painted = wxt::PaintCount(form) - paintsBefore;

    for (int r = 0; r < rounds; ++r) {
        auto t0 = Clock::now();
        for (int i = 0; i < Columns * Rows; ++i) {
            form.Shape1[i].FillColor(r % 2 ? ui::RGB(192, 255, 192) : ui::RGB(255, 192, 192));
            form.Label1[i].Caption("社員" + std::to_string(i + 1) + (r % 2 ? "\r\n在席" : "\r\n外出"));
        }
        auto t1 = Clock::now();
        wxt::RepaintNow(form);
        change.push_back(bench::Millis(Clock::now() - t0));
        (void)t1;
    }

    std::printf("wx seat chart, %d shapes + %d labels (%d repaints, %ld painted by the toolkit)\n",
                Columns * Rows, Columns * Rows, rounds, painted);
    std::printf("  full repaint:                       median %.2f ms  (goal: under 16 ms)\n", bench::Median(repaint));
    std::printf("  colour and caption of all seats:    median %.2f ms  (changes + repaint)\n", bench::Median(change));
    // wx_bench OUT.png: also saves the chart as shown, to look at.
    if (argc > 1) {
        std::string why;
        if (!wxt::SaveScreenshot(form, argv[1], &why)) std::printf("  screenshot not saved: %s\n", why.c_str());
    }
    return 0;
}
