/*
 * Runs the office layer's Instance on a headless LibreOffice reached through UNO over a pipe. Each
 * LibreOfficeInstance starts its own soffice process in its constructor, connects to it, and maps
 * the layer's 1-based books, sheets, rows and columns onto the office's 0-based objects. Every
 * public operation runs through Guard, which refuses work once the instance has ended and turns
 * UNO and bootstrap exceptions into Error. Each open book caches its sheet list, its view and the
 * property set of the range formatted last, to save round trips. End (from Quit or the destructor)
 * closes the books, terminates the desktop and stops the process.
 */
#include "platform/office/libreoffice.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <map>
#include <thread>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/view/XPrintable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <osl/file.hxx>
#include <rtl/bootstrap.hxx>
#include <rtl/ustring.hxx>

#include "platform/office/backend_support.h"
#include "platform/office/palette.h"
#include "platform/office/soffice_process.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace office {

namespace {

using namespace ::com::sun::star;
using uno::Reference;
using uno::UNO_QUERY;
using uno::UNO_QUERY_THROW;

// Where the installed office lives (set by the build from the office's development kit).
const std::string ProgramFolder = OMBREL_LIBREOFFICE_PROGRAM;

// The version of the workbook object model the layer offers: cells through the active sheet.
constexpr const char* ObjectModelVersion = "16.0";

// How long the office may take to start and answer on its pipe, and to end after it was asked to.
constexpr auto StartTimeout = std::chrono::seconds(60);
// Milliseconds passed to process_.Stop at the end of End, after the desktop was asked to
// terminate.
constexpr int EndGraceMs = 10000;
// The exit code with which the office asks to be started again after setting up a new profile.
constexpr int RestartExitCode = 81;

// Border widths in hundredths of a millimetre for the line weights (0.75, 1.75 and 2.5 points, as
// the office reads them from Excel 97 workbooks), and the widths from which a line read back counts
// as the next weight.
constexpr sal_uInt32 HairlineWidth = 2, ThinWidth = 26, MediumWidth = 62, ThickWidth = 88;
// Thresholds for reading a width back: 2 is below 10 and reads as Hairline, 26 reads as Thin, 62
// (at least 45) as Medium, and 88 (at least 80) as Thick, so each weight SetBorder writes reads
// back as the same weight.
constexpr sal_uInt32 ThinFrom = 10, MediumFrom = 45, ThickFrom = 80;

// Converts UTF-8 text with its explicit length, so the view need not be null-terminated; S below
// converts back to UTF-8.
rtl::OUString U(std::string_view s) { return rtl::OUString(s.data(), static_cast<sal_Int32>(s.size()), RTL_TEXTENCODING_UTF8); }

std::string S(const rtl::OUString& s) { return rtl::OUStringToOString(s, RTL_TEXTENCODING_UTF8).getStr(); }

// One named argument for the office's calls that take property sequences (load, print, store).
beans::PropertyValue Property(const char* name, uno::Any value) {
    beans::PropertyValue p;
    p.Name = rtl::OUString::createFromAscii(name);
    p.Value = std::move(value);
    return p;
}

// Packs the listed properties, in their order, into the Sequence those calls take.
uno::Sequence<beans::PropertyValue> Args(std::initializer_list<beans::PropertyValue> properties) {
    return uno::Sequence<beans::PropertyValue>(properties.begin(), static_cast<sal_Int32>(properties.size()));
}

// The component context of this process, with the office's type libraries, made once.
Reference<uno::XComponentContext> LocalContext() {
    // The static's initializer runs once, on first use; the type library must be registered before
    // bootstrapping, or the local context would not know the office's API types.
    static Reference<uno::XComponentContext> context = [] {
        rtl::Bootstrap::set("URE_MORE_TYPES", U("file://" + ProgramFolder + "/types/offapi.rdb"));
        return cppu::defaultBootstrap_InitialComponentContext(U("file://" + ProgramFolder + "/unorc"));
    }();
    return context;
}

// A Windows-form path becomes a native path and then a file URL; a failure at either step throws
// Error naming the original path.
std::string FileUrl(const std::string& winPath) {
    std::optional<std::string> native = os::ResolveNative(winPath);
    if (!native) throw Error("the path cannot be reached: " + winPath);
    rtl::OUString url;
    if (osl::FileBase::getFileURLFromSystemPath(U(*native), url) != osl::FileBase::E_None)
        throw Error("the path cannot be reached: " + winPath);
    return S(url);
}

class LibreOfficeInstance : public Instance {
public:
    // The process is set up from the installed binary, and Connect runs under Guard so that a UNO
    // failure while connecting reaches the caller as Error.
    LibreOfficeInstance() : process_(ProgramFolder + "/soffice.bin") {
        Guard([&] { Connect(); });
    }

    // End returns at once when already ended, so a Quit followed by destruction stops the office
    // only once.
    ~LibreOfficeInstance() override { End(); }

    // The process id and profile folder, handed out by ProcessOf.
    LibreOfficeProcess Process() const { return {process_.Pid(), process_.ProfileFolder()}; }

    // Reports the fixed object-model version, not the office's own version; after End it throws
    // like every other operation.
    std::string Version() override {
        Alive();
        return ObjectModelVersion;
    }
    void SetVisible(bool) override { Alive(); }   // the office is headless: nothing is ever shown
    // After this, every call that checks Alive throws "the office has ended".
    void Quit() override { End(); }
    bool Ended() const override { return ended_; }

    // The file is checked before the office is asked, so a missing file gives a plain message;
    // documents open hidden, with macros never run and links not updated. The returned number is
    // the one books_ assigns.
    int Open(const std::string& path) override {
        return Guard([&] {
            if (!os::FileExists(path)) throw Error("no workbook " + path);
            std::string url = FileUrl(path);
            uno::Sequence<beans::PropertyValue> args = Args({
                Property("Hidden", uno::Any(true)),
                Property("MacroExecutionMode", uno::Any(document::MacroExecMode::NEVER_EXECUTE)),
                Property("UpdateDocMode", uno::Any(document::UpdateDocMode::NO_UPDATE)),
            });
            // Load also rejects, and closes again, anything that is not a spreadsheet or was read
            // through a text filter.
            Reference<lang::XComponent> component = Load(url, args);
            return books_.Insert({component, FileNameOf(path), {}, {}, 0, {}, {}});
        });
    }

    // A new, empty spreadsheet from the office's factory, named by books_.NewName.
    int Add() override {
        return Guard([&] {
            Reference<lang::XComponent> component =
                Load("private:factory/scalc", Args({Property("Hidden", uno::Any(true))}));
            return books_.Insert({component, books_.NewName(), {}, {}, 0, {}, {}});
        });
    }

    std::vector<int> Windows() override {
        Alive();
        return books_.Windows();
    }

    std::string Name(int book) override { return Get(book).name; }
    // The office is headless, so this only checks that the book exists.
    void SetWindowVisible(int book, bool) override { Get(book); }

    // The component is taken and the book erased from books_ before the office closes it, so the
    // book is gone from the layer even when the close fails.
    void Close(int book) override {
        Reference<lang::XComponent> component = Get(book).component;
        books_.Erase(book);
        Guard([&] { CloseComponent(component); });
    }

    // store writes the document back to the file and format it was loaded from.
    void Save(int book) override {
        Guard([&] { Reference<frame::XStorable>(Get(book).component, UNO_QUERY_THROW)->store(); });
    }

    // Always stores in the Excel 97 format, overwriting; the book's name changes only after
    // storeAsURL succeeds, since an exception skips the line that renames it.
    void SaveAs(int book, const std::string& path) override {
        Guard([&] {
            Book& b = Get(book);
            uno::Sequence<beans::PropertyValue> args = Args({
                Property("FilterName", uno::Any(rtl::OUString("MS Excel 97"))),
                Property("Overwrite", uno::Any(true)),
            });
            Reference<frame::XStorable>(b.component, UNO_QUERY_THROW)->storeAsURL(U(FileUrl(path)), args);
            b.name = FileNameOf(path);
        });
    }

    // An empty toFile prints to the office's printer; Wait makes print return only when printing
    // is done, so the file check afterwards sees the finished output.
    void PrintOut(int book, const std::string& toFile) override {
        Guard([&] {
            Reference<view::XPrintable> printable(Get(book).component, UNO_QUERY_THROW);
            // Without a printer the office would print to nowhere and say nothing. A print file is
            // made by the printer's driver too, so it needs one as well (an office built without a
            // desktop has no printers at all).
            rtl::OUString printer;
            // The printer descriptor is a list of properties; only its Name entry is read.
            for (const beans::PropertyValue& p : printable->getPrinter())
                if (p.Name == "Name") p.Value >>= printer;
            if (printer.isEmpty()) throw Error("no printer is set up");
            if (toFile.empty()) {
                printable->print(Args({Property("Wait", uno::Any(true))}));
                return;
            }
            printable->print(Args({
                Property("FileName", uno::Any(U(FileUrl(toFile)))),
                Property("Wait", uno::Any(true)),
            }));
            // A print that returns without the file having appeared counts as a failure.
            if (!os::FileExists(toFile)) throw Error("the office wrote no print file " + toFile);
        });
    }

    int SheetCount(int book) override { return Guard([&] { return static_cast<int>(SheetList(book).size()); }); }

    // The view's active sheet is matched by name against the cached sheet list to give its 1-based
    // number; no match throws.
    int ActiveSheet(int book) override {
        return Guard([&] {
            Reference<container::XNamed> active(View(book)->getActiveSheet(), UNO_QUERY_THROW);
            rtl::OUString name = active->getName();
            const std::vector<Reference<sheet::XSpreadsheet>>& sheets = SheetList(book);
            for (std::size_t i = 0; i < sheets.size(); ++i)
                if (Reference<container::XNamed>(sheets[i], UNO_QUERY_THROW)->getName() == name) return static_cast<int>(i) + 1;
            throw Error("the active sheet is not in the workbook");
        });
    }

    void ActivateSheet(int book, int sheet) override {
        Guard([&] {
            // SheetVisible also rejects a sheet number that is out of range.
            if (!SheetVisible(book, sheet)) throw Error("a hidden sheet cannot be activated");
            View(book)->setActiveSheet(SheetAt(book, sheet));
        });
    }

    std::string SheetName(int book, int sheet) override {
        return Guard([&] { return S(Reference<container::XNamed>(SheetAt(book, sheet), UNO_QUERY_THROW)->getName()); });
    }

    void SetSheetName(int book, int sheet, const std::string& name) override {
        Guard([&] { Reference<container::XNamed>(SheetAt(book, sheet), UNO_QUERY_THROW)->setName(U(name)); });
    }

    bool SheetVisible(int book, int sheet) override {
        return Guard([&] { return Props(SheetAt(book, sheet))->getPropertyValue("IsVisible").get<bool>(); });
    }

    // The count runs only when a visible sheet is to be hidden: with sheets 1 to 3 and only sheet
    // 2 visible, hiding sheet 2 finds shown == 1 and throws; showing a sheet never counts.
    void SetSheetVisible(int book, int sheet, bool visible) override {
        Guard([&] {
            if (!visible && SheetVisible(book, sheet)) {
                int shown = 0;
                for (int i = 1; i <= SheetCount(book); ++i) shown += SheetVisible(book, i) ? 1 : 0;
                if (shown == 1) throw Error("the last visible sheet cannot be hidden");
            }
            Props(SheetAt(book, sheet))->setPropertyValue("IsVisible", uno::Any(visible));
        });
    }

    int AddSheet(int book, const std::string& name) override {
        return Guard([&] {
            // The count before insertion is the new sheet's 0-based position at the end: with 3
            // sheets it goes in at index 3 and the call returns 4.
            sal_Int16 count = static_cast<sal_Int16>(SheetList(book).size());
            Book& b = Get(book);
            Reference<sheet::XSpreadsheetDocument>(b.component, UNO_QUERY_THROW)->getSheets()->insertNewByName(U(name), count);
            // Clearing the cache makes the next SheetList fetch the list again, now with the new
            // sheet.
            b.sheets.clear();
            return count + 1;
        });
    }

    CellValue Cell(int book, int sheet, int row, int column) override {
        return Guard([&] {
            Reference<table::XCell> cell = CellAt(book, sheet, row, column);
            // Numbers and texts map directly; any other content type, such as an empty cell, gives
            // Empty.
            switch (cell->getType()) {
            case table::CellContentType_VALUE:
                return CellValue::Number(cell->getValue());
            case table::CellContentType_TEXT:
                return CellValue::Text(S(Reference<text::XText>(cell, UNO_QUERY_THROW)->getString()));
            case table::CellContentType_FORMULA: {
                // A non-zero error code marks a formula that failed; otherwise the result type
                // chooses between text, error and number.
                if (cell->getError() != 0) return CellValue::ErrorValue();
                sal_Int32 result = Props(cell)->getPropertyValue("FormulaResultType2").get<sal_Int32>();
                if (result == sheet::FormulaResult::STRING)
                    return CellValue::Text(S(Reference<text::XText>(cell, UNO_QUERY_THROW)->getString()));
                if (result == sheet::FormulaResult::ERROR) return CellValue::ErrorValue();
                return CellValue::Number(cell->getValue());
            }
            default:
                return CellValue::Empty();
            }
        });
    }

    void SetCell(int book, int sheet, int row, int column, const CellValue& value) override {
        Guard([&] {
            Reference<table::XCell> cell = CellAt(book, sheet, row, column);
            // Any value that is neither a number nor text clears the cell by setting an empty
            // formula.
            if (value.isNumber()) cell->setValue(value.number);
            else if (value.isText()) Reference<text::XText>(cell, UNO_QUERY_THROW)->setString(U(value.text));
            else cell->setFormula(rtl::OUString());
        });
    }

    int InteriorColorIndex(int book, int sheet, int row, int column) override {
        return Guard([&] {
            Reference<beans::XPropertySet> props = Props(CellAt(book, sheet, row, column));
            // A transparent background counts as no colour; otherwise the mask keeps the low 24
            // bits, the RGB part, for the nearest palette index.
            if (props->getPropertyValue("IsCellBackgroundTransparent").get<bool>()) return ColorIndexNone;
            return NearestColorIndex(props->getPropertyValue("CellBackColor").get<sal_Int32>() & 0xFFFFFF);
        });
    }

    void SetInteriorColorIndex(int book, int sheet, const Range& range, int colorIndex) override {
        Guard([&] {
            Reference<beans::XMultiPropertySet> props = RangeProps(book, sheet, range);
            // For no colour only transparency is set, and the stored colour stays; any other index
            // sets the palette colour and clears transparency in one call.
            if (colorIndex == ColorIndexNone) {
                SetValues(props, {"IsCellBackgroundTransparent"}, {uno::Any(true)});
            } else {
                // The names in their sorted order, as the office wants them.
                SetValues(props, {"CellBackColor", "IsCellBackgroundTransparent"},
                          {uno::Any(static_cast<sal_Int32>(PaletteColor(colorIndex))), uno::Any(false)});
            }
        });
    }

    Border CellBorder(int book, int sheet, int row, int column, Edge edge) override {
        return Guard([&] {
            table::BorderLine2 line;
            Props(CellAt(book, sheet, row, column))->getPropertyValue(BorderProperty(edge)) >>= line;
            Border b;
            // No line style or a zero width gives a default Border; anything else reads as a
            // continuous line whose weight comes from the width thresholds.
            if (line.LineStyle == table::BorderLineStyle::NONE || line.LineWidth == 0) return b;
            b.style = LineStyle::Continuous;
            b.weight = line.LineWidth >= ThickFrom    ? LineWeight::Thick
                       : line.LineWidth >= MediumFrom ? LineWeight::Medium
                       : line.LineWidth >= ThinFrom   ? LineWeight::Thin
                                                      : LineWeight::Hairline;
            return b;
        });
    }

    void SetBorder(int book, int sheet, const Range& range, Edge edge, const Border& border) override {
        Guard([&] {
            table::BorderLine2 line;
            if (border.style == LineStyle::None) {
                line.LineStyle = table::BorderLineStyle::NONE;
            } else {
                line.LineStyle = table::BorderLineStyle::SOLID;
                // Any weight not named here, Thin included, gets ThinWidth; Medium, for example,
                // writes 62 into both LineWidth and OuterLineWidth.
                line.LineWidth = border.weight == LineWeight::Hairline ? HairlineWidth
                                 : border.weight == LineWeight::Medium ? MediumWidth
                                 : border.weight == LineWeight::Thick  ? ThickWidth
                                                                       : ThinWidth;
                line.OuterLineWidth = static_cast<sal_Int16>(line.LineWidth);
            }
            // The range's outer edge only: the lines of the other edges stay as they are.
            table::TableBorder2 outer;
            // Every part starts invalid so that the office applies only the one edge set in the
            // switch below; the others keep their lines.
            outer.IsLeftLineValid = outer.IsRightLineValid = outer.IsTopLineValid = outer.IsBottomLineValid = false;
            outer.IsHorizontalLineValid = outer.IsVerticalLineValid = outer.IsDistanceValid = false;
            switch (edge) {
            case Edge::Left: outer.LeftLine = line, outer.IsLeftLineValid = true; break;
            case Edge::Right: outer.RightLine = line, outer.IsRightLineValid = true; break;
            case Edge::Top: outer.TopLine = line, outer.IsTopLineValid = true; break;
            case Edge::Bottom: outer.BottomLine = line, outer.IsBottomLineValid = true; break;
            }
            // Colour and edges of one segment reuse the same cached range object through
            // RangeProps.
            SetValues(RangeProps(book, sheet, range), {"TableBorder2"}, {uno::Any(outer)});
        });
    }

    void SetColumnWidth(int book, int sheet, int firstColumn, int lastColumn, double characters) override {
        Guard([&] {
            // A character of the default font is 7 pixels at 96 dpi, and a column has 5 pixels of
            // margin; widths are in hundredths of a millimetre.
            sal_Int32 width =
                characters <= 0 ? 0 : static_cast<sal_Int32>(std::lround((characters * 7 + 5) * 2540.0 / 96.0));
            // A one-row range across the columns; its column collection takes the width for all of
            // them in one call.
            Reference<table::XColumnRowRange> columns(RangeAt(book, sheet, {1, firstColumn, 1, lastColumn}), UNO_QUERY_THROW);
            Props(columns->getColumns())->setPropertyValue("Width", uno::Any(width));
        });
    }

private:
    // One open workbook as the layer numbers it, with its caches.
    struct Book {
        Reference<lang::XComponent> component;
        std::string name;
        // Each reference held costs the office nothing; each one fetched costs a round trip.
        std::vector<Reference<sheet::XSpreadsheet>> sheets;
        Reference<sheet::XSpreadsheetView> view;
        // The range formatted last: a segment's colour and its edges go to the same cells.
        int rangeSheet = 0;
        Range range;
        Reference<beans::XMultiPropertySet> rangeProps;
    };

    // Runs one operation on the office; its failures become Error.
    template <typename F>
    auto Guard(F&& operation) -> decltype(operation()) {
        Alive();
        try {
            return operation();
        } catch (const uno::Exception& e) {
            throw Error(S(e.Message).empty() ? "the office refused the operation" : S(e.Message));
        } catch (const cppu::BootstrapException& e) {
            throw Error(S(e.getMessage()));
        }
    }

    void Alive() const {
        if (ended_) throw Error("the office has ended");
    }

    // Tries the pipe every 50 ms until the office answers or 60 s have passed since the first try;
    // a restart does not extend that deadline.
    void Connect() {
        // The office may close its pipe while the bridge writes to it (at its start, or when it
        // ends): that write must fail as an office error, not end this program by SIGPIPE.
        std::signal(SIGPIPE, SIG_IGN);
        Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(LocalContext());
        rtl::OUString address = U("uno:pipe,name=" + process_.PipeName() + ";urp;StarOffice.ComponentContext");
        auto deadline = std::chrono::steady_clock::now() + StartTimeout;
        bool restarted = false;
        for (;;) {
            try {
                // A successful resolve gives the office's remote component context, from which the
                // desktop is made after the loop.
                remote_.set(resolver->resolve(address), UNO_QUERY_THROW);
                break;
            } catch (const connection::NoConnectException&) {
                // The office does not listen on its pipe yet: look again until the deadline.
            }
            // The exit code that asks for a restart is honoured once; a second such exit, or any
            // other exit code, ends the attempt with that code in the message.
            if (!process_.Running()) {
                if (process_.ExitCode() != RestartExitCode || restarted)
                    throw Error("the office ended at its start (exit code " + std::to_string(process_.ExitCode()) + ")");
                restarted = true;
                process_.Restart();
            }
            if (std::chrono::steady_clock::now() > deadline) throw Error("the office did not answer at its start");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        desktop_ = frame::Desktop::create(remote_);
    }

    Reference<lang::XComponent> Load(const std::string& url, const uno::Sequence<beans::PropertyValue>& args) {
        // "_blank" opens the document in a new frame of its own.
        Reference<lang::XComponent> component = desktop_->loadComponentFromURL(U(url), "_blank", 0, args);
        if (!component.is()) throw Error("the office cannot open " + url);
        // A spreadsheet document still fails when TextFilter accepts the name of the filter it was
        // read through.
        if (!Reference<sheet::XSpreadsheetDocument>(component, UNO_QUERY).is() || TextFilter(FilterOf(component))) {
            CloseComponent(component);
            throw Error("not a workbook: " + url);
        }
        return component;
    }

    // The name of the filter through which the office read a document ("" when it names none).
    static std::string FilterOf(const Reference<lang::XComponent>& component) {
        rtl::OUString filter;
        Reference<frame::XModel> model(component, UNO_QUERY);
        if (model.is())
            for (const beans::PropertyValue& p : model->getArgs())
                if (p.Name == "FilterName") p.Value >>= filter;
        return S(filter);
    }

    // Prefers closing the document; a component that cannot be closed is disposed instead.
    static void CloseComponent(const Reference<lang::XComponent>& component) {
        Reference<util::XCloseable> closeable(component, UNO_QUERY);
        if (closeable.is()) closeable->close(true);
        else component->dispose();
    }

    // Every book lookup checks first that the office has not ended.
    Book& Get(int book) {
        Alive();
        return books_.Get(book);
    }

    // An empty list means not fetched yet, so the sheets are fetched on first use and held for
    // later calls.
    const std::vector<Reference<sheet::XSpreadsheet>>& SheetList(int book) {
        Book& b = Get(book);
        if (b.sheets.empty()) {
            Reference<container::XIndexAccess> all(
                Reference<sheet::XSpreadsheetDocument>(b.component, UNO_QUERY_THROW)->getSheets(), UNO_QUERY_THROW);
            for (sal_Int32 i = 0, count = all->getCount(); i < count; ++i)
                b.sheets.emplace_back(all->getByIndex(i), UNO_QUERY_THROW);
        }
        return b.sheets;
    }

    // Sheet numbers run from 1 to the count; 0 or beyond the last throws Error.
    Reference<sheet::XSpreadsheet> SheetAt(int book, int sheet) {
        const std::vector<Reference<sheet::XSpreadsheet>>& sheets = SheetList(book);
        if (sheet < 1 || sheet > static_cast<int>(sheets.size())) throw Error("no sheet " + std::to_string(sheet));
        return sheets[static_cast<std::size_t>(sheet - 1)];
    }

    // The controller is fetched once per book and kept.
    Reference<sheet::XSpreadsheetView> View(int book) {
        Book& b = Get(book);
        if (!b.view.is())
            b.view.set(Reference<frame::XModel>(b.component, UNO_QUERY_THROW)->getCurrentController(), UNO_QUERY_THROW);
        return b.view;
    }

    // The office takes the column first and counts from 0: row 4, column 2 becomes position (1,
    // 3).
    Reference<table::XCell> CellAt(int book, int sheet, int row, int column) {
        return SheetAt(book, sheet)->getCellByPosition(column - 1, row - 1);
    }

    Reference<table::XCellRange> RangeAt(int book, int sheet, const Range& r) {
        return SheetAt(book, sheet)->getCellRangeByPosition(r.firstColumn - 1, r.firstRow - 1, r.lastColumn - 1,
                                                            r.lastRow - 1);
    }

    // One cached range per book: a different sheet or range replaces it, so alternating between
    // two ranges fetches each time.
    Reference<beans::XMultiPropertySet> RangeProps(int book, int sheet, const Range& r) {
        Book& b = Get(book);
        if (!b.rangeProps.is() || b.rangeSheet != sheet || !(b.range == r)) {
            b.rangeProps.clear();
            b.rangeProps.set(RangeAt(book, sheet, r), UNO_QUERY_THROW);
            b.rangeSheet = sheet;
            b.range = r;
        }
        return b.rangeProps;
    }

    // Sets several properties in one round trip; the names in their sorted order.
    static void SetValues(const Reference<beans::XMultiPropertySet>& props, std::initializer_list<const char*> names,
                          std::initializer_list<uno::Any> values) {
        // The i-th name gets the i-th value, so both lists must be in the same order.
        uno::Sequence<rtl::OUString> n(static_cast<sal_Int32>(names.size()));
        uno::Sequence<uno::Any> v(static_cast<sal_Int32>(values.size()));
        sal_Int32 i = 0;
        for (const char* name : names) n.getArray()[i++] = rtl::OUString::createFromAscii(name);
        i = 0;
        for (const uno::Any& value : values) v.getArray()[i++] = value;
        props->setPropertyValues(n, v);
    }

    template <typename T>
    static Reference<beans::XPropertySet> Props(const Reference<T>& object) {
        return Reference<beans::XPropertySet>(object, UNO_QUERY_THROW);
    }

    // Bottom, and any edge not named before it, maps to the bottom border.
    static rtl::OUString BorderProperty(Edge edge) {
        switch (edge) {
        case Edge::Left: return "LeftBorder2";
        case Edge::Right: return "RightBorder2";
        case Edge::Top: return "TopBorder2";
        default: return "BottomBorder2";
        }
    }

    // Closes every workbook unsaved, asks the office to end, and ends its process (and profile)
    // in any case. Never throws.
    void End() {
        // ended_ is set first, so a second call returns at once and every later operation fails in
        // Alive.
        if (ended_) return;
        ended_ = true;
        books_.ForEach([](Book& b) {
            try {
                CloseComponent(b.component);
            } catch (...) {
                // The office ends below in any case.
            }
        });
        // The books are forgotten even when some failed to close.
        books_.Clear();
        try {
            if (desktop_.is()) desktop_->terminate();
        } catch (...) {
            // The office may end before it has answered.
        }
        desktop_.clear();
        remote_.clear();
        // The process is stopped even when terminate failed or was never reached.
        process_.Stop(EndGraceMs);
    }

    SofficeProcess process_;
    Reference<uno::XComponentContext> remote_;
    Reference<frame::XDesktop2> desktop_;
    OpenBooks<Book> books_;
    bool ended_ = false;
};

}  // namespace

// An empty result means the office binary is executable and the Calc library is readable;
// otherwise the message names the first file that is missing.
std::string LibreOfficeMissing() {
    if (access((ProgramFolder + "/soffice.bin").c_str(), X_OK) != 0)
        return "LibreOffice is not installed (no " + ProgramFolder + "/soffice.bin)";
    if (access((ProgramFolder + "/libsclo.so").c_str(), R_OK) != 0)
        return "LibreOffice Calc is not installed (no " + ProgramFolder + "/libsclo.so)";
    return {};
}

// The install check runs before any process is started, so a missing office gives its own message.
std::unique_ptr<Instance> LibreOfficeBackend::StartNew() {
    std::string missing = LibreOfficeMissing();
    if (!missing.empty()) throw Error(missing);
    return std::make_unique<LibreOfficeInstance>();
}

// Gives nothing when the application's instance is not a LibreOfficeInstance.
std::optional<LibreOfficeProcess> ProcessOf(Application& application) {
    if (auto* instance = dynamic_cast<LibreOfficeInstance*>(&application.instance())) return instance->Process();
    return std::nullopt;
}

}  // namespace office
