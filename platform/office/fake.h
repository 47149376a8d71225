#pragma once
// The in-memory office for the programs' tests: it holds workbooks with their cells, colours and
// borders, records every operation in order, and fails the operations a test asks it to fail.
// Its workbook files are text files of its own (WriteWorkbook / ReadWorkbook), so a test writes a
// template, lets the program copy, open, fill and save it through the layer, and reads the result.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/office/office.h"

namespace office {

struct FakeSheet {
    std::string name;
    bool visible = true;
    std::map<std::pair<int, int>, CellValue> cells;          // (row, column)
    std::map<std::pair<int, int>, int> colors;               // (row, column) -> colour index
    std::map<std::tuple<int, int, int>, Border> borders;     // (row, column, edge)
    std::map<int, double> widths;                            // column -> characters

    CellValue Value(int row, int column) const;
    int ColorIndex(int row, int column) const;               // ColorIndexNone when not set
    Border CellBorder(int row, int column, Edge edge) const;
};

// The name of the office's text/CSV filter, for a FakeWorkbook that plays a text file.
inline constexpr std::string_view TextCsvFilter = "Text - txt - csv (StarCalc)";

struct FakeWorkbook {
    std::vector<FakeSheet> sheets;
    int activeSheet = 1;
    // The filter through which the office reads the file: empty for a workbook. A text filter
    // (TextCsvFilter) makes the file a text or CSV file, which the office would show as a
    // one-sheet workbook of its lines.
    std::string filter;

    FakeSheet& Sheet(std::string_view name);                  // throws Error when missing
    const FakeSheet& Sheet(std::string_view name) const;
    std::string Serialize() const;
    static FakeWorkbook Parse(std::string_view bytes);        // throws Error when not a workbook
};

class FakeOffice : public Backend {
public:
    // Installs itself as the backend; the destructor restores the one in use before.
    FakeOffice();
    ~FakeOffice() override;
    FakeOffice(const FakeOffice&) = delete;
    FakeOffice& operator=(const FakeOffice&) = delete;

    // Workbook files in the fake's format (Windows-form paths).
    static void WriteWorkbook(std::string_view path, const FakeWorkbook& workbook);
    static FakeWorkbook ReadWorkbook(std::string_view path);

    std::unique_ptr<Instance> AttachRunning() override;
    std::unique_ptr<Instance> StartNew() override;

    // Every operation so far, one line each, in order ("Open Z:\t\a.xls", "SetCell 勤務形態1-20 4 2
    // text 平日", "Color 勤務形態1-20 4 37 4 38 7", "Save a.xls", "PrintOut a.xls to Z:\t\a.prn",
    // "Quit" ...). A print into a file writes no file.
    const std::vector<std::string>& log() const { return log_; }
    // The log lines that begin with the prefix.
    std::vector<std::string> logged(std::string_view prefix) const;
    // The operation whose log line begins with `prefix` fails (throws Error) at its n-th occurrence
    // from now on.
    void FailAt(std::string prefix, int occurrence = 1);
    // No office can be started.
    void SetUnavailable(bool unavailable) { unavailable_ = unavailable; }
    // An office runs already and AttachRunning finds it.
    void SetRunning(bool running) { running_ = running; }
    // The version text the office reports.
    void SetVersion(std::string version) { version_ = std::move(version); }
    // Offices started or attached that have not ended yet (not quit, handles still alive).
    int Alive() const { return alive_; }
    // Called with each operation's log line as the operation begins (a test looks at the program's
    // windows in the middle of a run here).
    std::function<void(const std::string&)> OnOperation;

private:
    class FakeInstance;
    friend class FakeInstance;
    // Records an operation and throws when a test asked it to fail.
    void Record(std::string line);

    Backend* previous_ = nullptr;
    std::vector<std::string> log_;
    std::vector<std::pair<std::string, int>> failures_;
    bool unavailable_ = false;
    bool running_ = false;
    std::string version_ = "16.0";
    int alive_ = 0;
};

}  // namespace office
