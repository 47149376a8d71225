#pragma once
// Workbooks for the programs' spreadsheet parts: the timesheet's month workbook, the half-year
// reports and the duty-pattern workbook are filled from templates, read back, saved, printed and
// then opened for the user by the desktop.
//
// One office program (an `Application`) holds open workbooks; a `Workbook` holds sheets; a `Sheet`
// holds cells addressed by (row, column), both 1-based. Handles are small values that share the
// office program: it stays up while any handle of it is alive and is ended when the last one goes
// (or at `Quit`). Every operation throws `office::Error` when it fails; callers that pass a failing
// step over wrap it in `Try`.
//
// The backend in use is a service set at start-up: the real one runs LibreOffice (a private,
// headless office per run, see libreoffice.h), tests install the in-memory fake (fake.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/error.h"

namespace office {

// A failing office operation.
class Error : public ombrel::Error {
public:
    using ombrel::Error::Error;
};

// Runs one step and passes a failure over: true when the step succeeded.
bool Try(const std::function<void()>& step);

// A cell's value as read back.
struct CellValue {
    enum class Kind { Empty, Number, Text, Error };
    Kind kind = Kind::Empty;
    double number = 0;   // a number cell's value
    std::string text;    // a text cell's text (UTF-8)

    static CellValue Empty() { return {}; }
    static CellValue Number(double value) { return {Kind::Number, value, {}}; }
    static CellValue Text(std::string value) { return {Kind::Text, 0, std::move(value)}; }
    static CellValue ErrorValue() { return {Kind::Error, 0, {}}; }

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isText() const { return kind == Kind::Text; }
    // The value as a text: a text as it is, a number in its shortest decimal form (830, 1.5),
    // empty and error cells as "".
    std::string asText() const;

    friend bool operator==(const CellValue&, const CellValue&) = default;
};

// A rectangle of cells from (firstRow, firstColumn) to (lastRow, lastColumn), inclusive.
struct Range {
    int firstRow = 1, firstColumn = 1, lastRow = 1, lastColumn = 1;
    friend bool operator==(const Range&, const Range&) = default;
};

// The edges of a range that take a border line, by their classic index numbers.
enum class Edge : int { Left = 7, Top = 8, Bottom = 9, Right = 10 };
// Border line styles and weights, by their classic numbers.
enum class LineStyle : int { Continuous = 1, None = -4142 };
enum class LineWeight : int { Hairline = 1, Thin = 2, Medium = -4138, Thick = 4 };
struct Border {
    LineStyle style = LineStyle::None;
    LineWeight weight = LineWeight::Thin;
    friend bool operator==(const Border&, const Border&) = default;
};

// Interior colours are given by index into the default 56-colour palette (palette.h); a cell
// without a fill colour reads as ColorIndexNone.
inline constexpr int ColorIndexNone = -4142;

// The version text the office reports; ActiveSheetAddressing tells from it whether cells are
// addressed through the active sheet (major version above 7) or on the workbook object itself.
// The whole major number counts ("10.0" is 10, "9.0" is 9); a text without one gives 0.
int MajorVersion(std::string_view versionText);
bool ActiveSheetAddressing(std::string_view versionText);

// Whether the office's import filter of that name is a text one (its text/CSV filter). A file the
// office reads through it (a text or CSV file, a damaged workbook) would show as a one-sheet
// workbook of its lines; it is no workbook, and opening it fails.
bool TextFilter(std::string_view filterName);

// ---- what a backend implements: one office program and its open workbooks ----
// Workbooks are named by an id the instance gives out, sheets by their 1-based position.
// Arguments reaching an instance are already checked (rows, columns, ranges, sheet names).
class Instance {
public:
    virtual ~Instance() = default;

    virtual std::string Version() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Quit() = 0;                               // closes every workbook unsaved, ends the program
    virtual bool Ended() const = 0;                        // after Quit (or the program went away)

    // Windows-form path; the workbook's id. Fails for a file that is no workbook, one the office
    // reads through a text filter among them.
    virtual int Open(const std::string& path) = 0;
    virtual int Add() = 0;                                 // a new workbook with one empty sheet
    virtual std::vector<int> Windows() = 0;                // open workbooks, the active one first
    virtual std::string Name(int book) = 0;                // file name ("勤務形態.xls"; a new one "Book1")
    virtual void SetWindowVisible(int book, bool visible) = 0;
    virtual void Close(int book) = 0;                      // without saving
    virtual void Save(int book) = 0;
    virtual void SaveAs(int book, const std::string& path) = 0;   // Excel 97 workbook (.xls)
    // Every sheet, to the default printer; into the file toFile (Windows-form path) instead when
    // one is given. Returns when the print job is finished.
    virtual void PrintOut(int book, const std::string& toFile) = 0;

    virtual int SheetCount(int book) = 0;
    virtual int ActiveSheet(int book) = 0;
    virtual void ActivateSheet(int book, int sheet) = 0;
    virtual std::string SheetName(int book, int sheet) = 0;
    virtual void SetSheetName(int book, int sheet, const std::string& name) = 0;
    virtual bool SheetVisible(int book, int sheet) = 0;
    virtual void SetSheetVisible(int book, int sheet, bool visible) = 0;
    virtual int AddSheet(int book, const std::string& name) = 0;   // after the last; its position

    virtual CellValue Cell(int book, int sheet, int row, int column) = 0;
    virtual void SetCell(int book, int sheet, int row, int column, const CellValue& value) = 0;
    virtual int InteriorColorIndex(int book, int sheet, int row, int column) = 0;
    virtual void SetInteriorColorIndex(int book, int sheet, const Range& range, int colorIndex) = 0;
    virtual Border CellBorder(int book, int sheet, int row, int column, Edge edge) = 0;
    virtual void SetBorder(int book, int sheet, const Range& range, Edge edge, const Border& border) = 0;
    virtual void SetColumnWidth(int book, int sheet, int firstColumn, int lastColumn, double characters) = 0;
};

// How programs reach an office: attach to one that runs, or start one of their own.
class Backend {
public:
    virtual ~Backend() = default;
    // An office already running that this program may use; nullptr when there is none.
    virtual std::unique_ptr<Instance> AttachRunning() = 0;
    // Starts an office of this program's own (invisible); throws Error when none can be started.
    virtual std::unique_ptr<Instance> StartNew() = 0;
};

// Sets the backend in use (not owned); nullptr restores the default of this build (LibreOffice,
// or none in builds without it: then every start fails).
void SetBackend(Backend* backend);
Backend& CurrentBackend();

// ---- handles ----
class Workbook;
class Sheet;

class Window {
public:
    void SetVisible(bool visible);
    void Close();   // closes its workbook without saving
private:
    friend class Application;
    Window(std::shared_ptr<Instance> instance, int book) : instance_(std::move(instance)), book_(book) {}
    std::shared_ptr<Instance> instance_;
    int book_;
};

class Application {
public:
    explicit Application(std::shared_ptr<Instance> instance) : instance_(std::move(instance)) {}

    std::string Version();
    void SetVisible(bool visible);
    Workbook Open(std::string_view path);      // Windows-form path
    Workbook Add();
    Workbook ActiveWorkbook();
    Window Windows(std::string_view name);     // the window of the open workbook of that file name
    Window Windows(int index);                 // 1 = the active window
    void Quit();

    Instance& instance() { return *instance_; }

private:
    std::shared_ptr<Instance> instance_;
};

class Workbook {
public:
    Workbook(std::shared_ptr<Instance> instance, int book) : instance_(std::move(instance)), book_(book) {}

    office::Application Application() const { return office::Application(instance_); }
    std::string Name();
    int SheetCount();
    Sheet Sheets(int index);                   // 1-based
    Sheet Sheets(std::string_view name);       // without regard to case
    Sheet ActiveSheet();
    Sheet AddSheet(std::string_view name);
    void Save();
    void SaveAs(std::string_view path);        // Windows-form path; an Excel 97 workbook
    // Prints every sheet to the default printer, or into the file toFile (Windows-form path) when
    // one is given: the print job as the printer would get it (programs print to the printer; the
    // file is how a machine without one sees what was printed). An office with no printer to print
    // with fails either way.
    void PrintOut(std::string_view toFile = {});
    void Close();                              // without saving

private:
    friend class Sheet;
    std::shared_ptr<Instance> instance_;
    int book_;
};

class Sheet {
public:
    Sheet(Workbook book, int index) : book_(std::move(book)), index_(index) {}

    int Index() const { return index_; }
    std::string Name();
    // Sheet names follow the classic rules: 1 to 31 characters, none of : \ / ? * [ ], and no
    // other sheet of the workbook of the same name (without regard to case).
    void SetName(std::string_view name);
    bool Visible();
    void SetVisible(bool visible);
    void Activate();
    void Select();                             // selecting one sheet makes it the active sheet

    // A text is stored as text, never read as a number or a formula. A leading apostrophe is the
    // text mark and not part of the text ("'21日" stores 21日); an empty text empties the cell.
    void SetText(int row, int column, std::string_view text);
    void SetInteger(int row, int column, std::int64_t value);
    void SetNumber(int row, int column, double value);
    void ClearCell(int row, int column);
    CellValue Value(int row, int column);

    void SetInteriorColorIndex(const Range& range, int colorIndex);   // 1..56 or ColorIndexNone
    int InteriorColorIndex(int row, int column);
    void SetBorder(const Range& range, Edge edge, const Border& border);
    Border CellBorder(int row, int column, Edge edge);
    void SetColumnWidth(int firstColumn, int lastColumn, double characters);

private:
    void SetCell(int row, int column, const CellValue& value);
    Instance& instance() { return *book_.instance_; }
    int book() const { return book_.book_; }
    Workbook book_;
    int index_;
};

// ---- entry points ----
// A running office this program may use; none on this platform's backends (the callers then
// start their own and quit it at the end).
std::optional<Application> AttachRunning();
// Starts an office of this program's own.
Application StartNew();
// Opens a workbook by its path in a running office, or in one started for it.
Workbook OpenDocument(std::string_view path);

// One session of work on a workbook file (Windows-form path): the workbook opened in a running
// office, or in one started for the session and kept unseen; its window shown; `work` run on it;
// then an office started for the session quit, and in a running one only the workbook's window
// closed. Failures of these steps are passed over. True when the workbook was opened and `work`
// returned true.
[[nodiscard]] bool WorkOnWorkbook(std::string_view path, const std::function<bool(Application&, Workbook&)>& work);

}  // namespace office
