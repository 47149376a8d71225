#include "platform/office/office.h"

#include <cstdio>

#include "platform/text/strings.h"

namespace office {

namespace {

// The size of an Excel 97 sheet.
constexpr int MaxRow = 65536;
constexpr int MaxColumn = 256;
constexpr std::size_t MaxSheetName = 31;

Backend* g_backend = nullptr;

void CheckCell(int row, int column) {
    if (row < 1 || row > MaxRow || column < 1 || column > MaxColumn)
        throw Error("cell (" + std::to_string(row) + ", " + std::to_string(column) + ") lies outside the sheet");
}

// Sheet names follow the classic rules: 1 to 31 characters, none of : \ / ? * [ ], and no other
// sheet of the workbook (but the one at position `except`) of the same name without regard to case.
void CheckSheetName(Instance& instance, int book, std::string_view name, int except) {
    std::size_t length = text::Len(name);
    if (length == 0 || length > MaxSheetName) throw Error("a sheet name has 1 to 31 characters");
    if (name.find_first_of(":\\/?*[]") != std::string_view::npos) throw Error("a sheet name cannot hold : \\ / ? * [ ]");
    int count = instance.SheetCount(book);
    for (int i = 1; i <= count; ++i)
        if (i != except && text::EqualsNoCase(instance.SheetName(book, i), name))
            throw Error("another sheet is named " + std::string(name));
}

void CheckRange(const Range& r) {
    CheckCell(r.firstRow, r.firstColumn);
    CheckCell(r.lastRow, r.lastColumn);
    if (r.firstRow > r.lastRow || r.firstColumn > r.lastColumn) throw Error("the range's first cell lies after its last");
}

}  // namespace

Backend& DefaultBackend();   // of this build: default_*.cpp

bool Try(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::string CellValue::asText() const {
    switch (kind) {
    case Kind::Text:
        return text;
    case Kind::Number: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.15g", number);
        return buffer;
    }
    default:
        return {};
    }
}

int MajorVersion(std::string_view versionText) {
    std::size_t i = 0;
    while (i < versionText.size() && versionText[i] == ' ') ++i;
    int major = 0;
    for (; i < versionText.size() && versionText[i] >= '0' && versionText[i] <= '9'; ++i)
        if (major < 100000) major = major * 10 + (versionText[i] - '0');
    return major;
}

bool ActiveSheetAddressing(std::string_view versionText) { return MajorVersion(versionText) > 7; }

bool TextFilter(std::string_view filterName) { return filterName.starts_with("Text"); }

void SetBackend(Backend* backend) { g_backend = backend; }
Backend& CurrentBackend() { return g_backend ? *g_backend : DefaultBackend(); }

std::optional<Application> AttachRunning() {
    std::unique_ptr<Instance> instance = CurrentBackend().AttachRunning();
    if (!instance) return std::nullopt;
    return Application(std::shared_ptr<Instance>(std::move(instance)));
}

Application StartNew() { return Application(std::shared_ptr<Instance>(CurrentBackend().StartNew())); }

Workbook OpenDocument(std::string_view path) {
    std::optional<Application> app = AttachRunning();
    if (!app) app = StartNew();
    return app->Open(path);
}

bool WorkOnWorkbook(std::string_view path, const std::function<bool(Application&, Workbook&)>& work) {
    std::optional<Application> app;
    Try([&] { app = AttachRunning(); });
    const bool wasRunning = app.has_value();

    std::optional<Workbook> book;
    Try([&] {
        if (!app) app = StartNew();
        book = app->Open(path);
    });
    bool done = false;
    if (book) {
        if (!wasRunning) Try([&] { app->SetVisible(false); });
        const std::size_t slash = path.find_last_of('\\');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        Try([&] { app->Windows(name).SetVisible(true); });
        done = work(*app, *book);
    }
    if (app) {
        if (!wasRunning) Try([&] { app->Quit(); });
        else Try([&] { app->Windows(1).Close(); });
    }
    return done;
}

// ---- Window ----
void Window::SetVisible(bool visible) { instance_->SetWindowVisible(book_, visible); }
void Window::Close() { instance_->Close(book_); }

// ---- Application ----
std::string Application::Version() { return instance_->Version(); }
void Application::SetVisible(bool visible) { instance_->SetVisible(visible); }
Workbook Application::Open(std::string_view path) { return Workbook(instance_, instance_->Open(std::string(path))); }
Workbook Application::Add() { return Workbook(instance_, instance_->Add()); }

Workbook Application::ActiveWorkbook() {
    std::vector<int> books = instance_->Windows();
    if (books.empty()) throw Error("no workbook is open");
    return Workbook(instance_, books.front());
}

Window Application::Windows(std::string_view name) {
    for (int book : instance_->Windows())
        if (text::EqualsNoCase(instance_->Name(book), name)) return Window(instance_, book);
    throw Error("no window named " + std::string(name));
}

Window Application::Windows(int index) {
    std::vector<int> books = instance_->Windows();
    if (index < 1 || index > static_cast<int>(books.size())) throw Error("no window " + std::to_string(index));
    return Window(instance_, books[static_cast<std::size_t>(index - 1)]);
}

void Application::Quit() { instance_->Quit(); }

// ---- Workbook ----
std::string Workbook::Name() { return instance_->Name(book_); }
int Workbook::SheetCount() { return instance_->SheetCount(book_); }

Sheet Workbook::Sheets(int index) {
    if (index < 1 || index > instance_->SheetCount(book_)) throw Error("no sheet " + std::to_string(index));
    return Sheet(*this, index);
}

Sheet Workbook::Sheets(std::string_view name) {
    int count = instance_->SheetCount(book_);
    for (int i = 1; i <= count; ++i)
        if (text::EqualsNoCase(instance_->SheetName(book_, i), name)) return Sheet(*this, i);
    throw Error("no sheet named " + std::string(name));
}

Sheet Workbook::ActiveSheet() { return Sheet(*this, instance_->ActiveSheet(book_)); }

Sheet Workbook::AddSheet(std::string_view name) {
    CheckSheetName(*instance_, book_, name, 0);
    return Sheet(*this, instance_->AddSheet(book_, std::string(name)));
}

void Workbook::Save() { instance_->Save(book_); }
void Workbook::SaveAs(std::string_view path) { instance_->SaveAs(book_, std::string(path)); }
void Workbook::PrintOut(std::string_view toFile) { instance_->PrintOut(book_, std::string(toFile)); }
void Workbook::Close() { instance_->Close(book_); }

// ---- Sheet ----
std::string Sheet::Name() { return instance().SheetName(book(), index_); }

void Sheet::SetName(std::string_view name) {
    CheckSheetName(instance(), book(), name, index_);
    instance().SetSheetName(book(), index_, std::string(name));
}

bool Sheet::Visible() { return instance().SheetVisible(book(), index_); }
void Sheet::SetVisible(bool visible) { instance().SetSheetVisible(book(), index_, visible); }
void Sheet::Activate() { instance().ActivateSheet(book(), index_); }
void Sheet::Select() { instance().ActivateSheet(book(), index_); }

void Sheet::SetCell(int row, int column, const CellValue& value) {
    CheckCell(row, column);
    instance().SetCell(book(), index_, row, column, value);
}

void Sheet::SetText(int row, int column, std::string_view text) {
    if (!text.empty() && text.front() == '\'') text.remove_prefix(1);
    SetCell(row, column, text.empty() ? CellValue::Empty() : CellValue::Text(std::string(text)));
}

void Sheet::SetInteger(int row, int column, std::int64_t value) {
    SetCell(row, column, CellValue::Number(static_cast<double>(value)));
}

void Sheet::SetNumber(int row, int column, double value) { SetCell(row, column, CellValue::Number(value)); }
void Sheet::ClearCell(int row, int column) { SetCell(row, column, CellValue::Empty()); }

CellValue Sheet::Value(int row, int column) {
    CheckCell(row, column);
    return instance().Cell(book(), index_, row, column);
}

void Sheet::SetInteriorColorIndex(const Range& range, int colorIndex) {
    CheckRange(range);
    if (colorIndex != ColorIndexNone && (colorIndex < 1 || colorIndex > 56))
        throw Error("colour index " + std::to_string(colorIndex) + " is not in the palette");
    instance().SetInteriorColorIndex(book(), index_, range, colorIndex);
}

int Sheet::InteriorColorIndex(int row, int column) {
    CheckCell(row, column);
    return instance().InteriorColorIndex(book(), index_, row, column);
}

void Sheet::SetBorder(const Range& range, Edge edge, const Border& border) {
    CheckRange(range);
    instance().SetBorder(book(), index_, range, edge, border);
}

Border Sheet::CellBorder(int row, int column, Edge edge) {
    CheckCell(row, column);
    return instance().CellBorder(book(), index_, row, column, edge);
}

void Sheet::SetColumnWidth(int firstColumn, int lastColumn, double characters) {
    CheckRange({1, firstColumn, 1, lastColumn});
    if (!(characters >= 0 && characters <= 255)) throw Error("a column width is 0 to 255 characters");
    instance().SetColumnWidth(book(), index_, firstColumn, lastColumn, characters);
}

}  // namespace office
