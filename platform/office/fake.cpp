#include "platform/office/fake.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/office/backend_support.h"
#include "platform/os/errors.h"
#include "platform/os/files.h"
#include "platform/text/strings.h"

namespace office {

namespace {

constexpr std::string_view FileMark = "OMBREL-FAKE-WORKBOOK";

std::string Escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::string Unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char next = s[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

std::string NumberText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string ValueText(const CellValue& v) {
    switch (v.kind) {
    case CellValue::Kind::Number: return "number " + v.asText();
    case CellValue::Kind::Text: return "text " + v.text;
    case CellValue::Kind::Error: return "error";
    default: return "empty";
    }
}

std::string RangeText(const Range& r) {
    return std::to_string(r.firstRow) + " " + std::to_string(r.firstColumn) + " " + std::to_string(r.lastRow) + " " +
           std::to_string(r.lastColumn);
}

}  // namespace

// ---- FakeSheet / FakeWorkbook ----
CellValue FakeSheet::Value(int row, int column) const {
    auto it = cells.find({row, column});
    return it == cells.end() ? CellValue::Empty() : it->second;
}

int FakeSheet::ColorIndex(int row, int column) const {
    auto it = colors.find({row, column});
    return it == colors.end() ? ColorIndexNone : it->second;
}

Border FakeSheet::CellBorder(int row, int column, Edge edge) const {
    auto it = borders.find({row, column, static_cast<int>(edge)});
    return it == borders.end() ? Border{} : it->second;
}

FakeSheet& FakeWorkbook::Sheet(std::string_view name) {
    return const_cast<FakeSheet&>(static_cast<const FakeWorkbook&>(*this).Sheet(name));
}

const FakeSheet& FakeWorkbook::Sheet(std::string_view name) const {
    for (const FakeSheet& s : sheets)
        if (text::EqualsNoCase(s.name, name)) return s;
    throw Error("no sheet named " + std::string(name));
}

std::string FakeWorkbook::Serialize() const {
    std::ostringstream out;
    out << FileMark << "\nactive " << activeSheet << "\n";
    if (!filter.empty()) out << "filter " << Escape(filter) << "\n";
    for (const FakeSheet& s : sheets) {
        out << "sheet " << (s.visible ? 1 : 0) << " " << Escape(s.name) << "\n";
        for (const auto& [at, v] : s.cells) {
            out << "cell " << at.first << " " << at.second << " ";
            if (v.isNumber()) out << "N " << NumberText(v.number);
            else if (v.isText()) out << "T " << Escape(v.text);
            else out << "E";
            out << "\n";
        }
        for (const auto& [at, index] : s.colors) out << "color " << at.first << " " << at.second << " " << index << "\n";
        for (const auto& [at, b] : s.borders)
            out << "border " << std::get<0>(at) << " " << std::get<1>(at) << " " << std::get<2>(at) << " "
                << static_cast<int>(b.style) << " " << static_cast<int>(b.weight) << "\n";
        for (const auto& [column, width] : s.widths) out << "width " << column << " " << NumberText(width) << "\n";
    }
    return out.str();
}

FakeWorkbook FakeWorkbook::Parse(std::string_view bytes) {
    FakeWorkbook book;
    std::istringstream in{std::string(bytes)};
    std::string line;
    if (!std::getline(in, line) || line != FileMark) throw Error("not a workbook");
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        // The rest of the line after the fields read so far and one blank (texts keep their blanks).
        auto rest = [&] {
            std::streamoff at = fields.tellg();
            return at < 0 || static_cast<std::size_t>(at) + 1 > line.size() ? std::string()
                                                                             : Unescape(line.substr(static_cast<std::size_t>(at) + 1));
        };
        if (kind == "active") {
            fields >> book.activeSheet;
            continue;
        }
        if (kind == "filter") {
            book.filter = rest();
            continue;
        }
        if (kind == "sheet") {
            FakeSheet s;
            int visible = 1;
            fields >> visible;
            s.visible = visible != 0;
            s.name = rest();
            book.sheets.push_back(std::move(s));
            continue;
        }
        if (book.sheets.empty()) throw Error("not a workbook");
        FakeSheet& s = book.sheets.back();
        int row = 0, column = 0;
        if (kind == "cell") {
            std::string type;
            fields >> row >> column >> type;
            if (type == "N") {
                s.cells[{row, column}] = CellValue::Number(std::strtod(rest().c_str(), nullptr));
            } else if (type == "T") {
                s.cells[{row, column}] = CellValue::Text(rest());
            } else {
                s.cells[{row, column}] = CellValue::ErrorValue();
            }
        } else if (kind == "color") {
            int index = 0;
            fields >> row >> column >> index;
            s.colors[{row, column}] = index;
        } else if (kind == "border") {
            int edge = 0, style = 0, weight = 0;
            fields >> row >> column >> edge >> style >> weight;
            s.borders[{row, column, edge}] = Border{static_cast<LineStyle>(style), static_cast<LineWeight>(weight)};
        } else if (kind == "width") {
            double width = 0;
            fields >> column >> width;
            s.widths[column] = width;
        } else if (!kind.empty()) {
            throw Error("not a workbook");
        }
        if (fields.fail()) throw Error("not a workbook");
    }
    if (book.sheets.empty()) throw Error("not a workbook");
    return book;
}

// ---- the fake office program ----
class FakeOffice::FakeInstance : public Instance {
public:
    explicit FakeInstance(FakeOffice& office) : office_(office) { ++office_.alive_; }
    ~FakeInstance() override { End(); }

    std::string Version() override {
        Record("Version");
        return office_.version_;
    }
    void SetVisible(bool visible) override { Record(std::string("Visible ") + (visible ? "1" : "0")); }
    void Quit() override {
        Record("Quit");
        books_.Clear();
        End();
    }
    bool Ended() const override { return ended_; }

    int Open(const std::string& path) override {
        Record("Open " + path);
        if (!os::FileExists(path)) throw Error("cannot open " + path);
        Book b;
        try {
            b.data = FakeWorkbook::Parse(os::ReadAllBytes(path));
        } catch (const os::IoError& e) {
            throw Error(e.what());
        }
        if (TextFilter(b.data.filter)) throw Error("not a workbook: " + path);
        b.path = path;
        b.name = FileNameOf(path);
        return books_.Insert(std::move(b));
    }

    int Add() override {
        Record("Add");
        Book b;
        b.name = books_.NewName();
        b.data.sheets.push_back(FakeSheet{"Sheet1", true, {}, {}, {}, {}});
        return books_.Insert(std::move(b));
    }

    std::vector<int> Windows() override {
        Alive();
        return books_.Windows();
    }

    std::string Name(int book) override { return Get(book).name; }
    void SetWindowVisible(int book, bool visible) override {
        Record("Window " + Get(book).name + " Visible " + (visible ? "1" : "0"));
    }
    void Close(int book) override {
        Record("Close " + Get(book).name);
        books_.Erase(book);
    }
    void Save(int book) override {
        Book& b = Get(book);
        Record("Save " + b.name);
        if (b.path.empty()) throw Error("a new workbook has no file yet");
        Write(b.path, b.data);
    }
    void SaveAs(int book, const std::string& path) override {
        Book& b = Get(book);
        Record("SaveAs " + path);
        Write(path, b.data);
        b.path = path;
        b.name = FileNameOf(path);
    }
    void PrintOut(int book, const std::string& toFile) override {
        Record("PrintOut " + Get(book).name + (toFile.empty() ? "" : " to " + toFile));
    }

    int SheetCount(int book) override { return static_cast<int>(Get(book).data.sheets.size()); }
    int ActiveSheet(int book) override { return Get(book).data.activeSheet; }
    void ActivateSheet(int book, int sheet) override {
        Record("Activate " + At(book, sheet).name);
        if (!At(book, sheet).visible) throw Error("a hidden sheet cannot be activated");
        Get(book).data.activeSheet = sheet;
    }
    std::string SheetName(int book, int sheet) override { return At(book, sheet).name; }
    void SetSheetName(int book, int sheet, const std::string& name) override {
        Record("Rename " + At(book, sheet).name + " " + name);
        At(book, sheet).name = name;
    }
    bool SheetVisible(int book, int sheet) override { return At(book, sheet).visible; }
    void SetSheetVisible(int book, int sheet, bool visible) override {
        FakeSheet& s = At(book, sheet);
        Record("Hide " + s.name + (visible ? " 0" : " 1"));
        if (visible) {
            s.visible = true;
            return;
        }
        FakeWorkbook& data = Get(book).data;
        int shown = static_cast<int>(std::count_if(data.sheets.begin(), data.sheets.end(),
                                                   [](const FakeSheet& x) { return x.visible; }));
        if (s.visible && shown == 1) throw Error("the last visible sheet cannot be hidden");
        s.visible = false;
        if (data.activeSheet == sheet)   // the next visible sheet becomes the active one
            for (int i = 1; i <= static_cast<int>(data.sheets.size()); ++i)
                if (data.sheets[static_cast<std::size_t>(i - 1)].visible) {
                    data.activeSheet = i;
                    break;
                }
    }
    int AddSheet(int book, const std::string& name) override {
        Record("AddSheet " + name);
        std::vector<FakeSheet>& sheets = Get(book).data.sheets;
        sheets.push_back(FakeSheet{name, true, {}, {}, {}, {}});
        return static_cast<int>(sheets.size());
    }

    CellValue Cell(int book, int sheet, int row, int column) override {
        FakeSheet& s = At(book, sheet);
        Record("Value " + s.name + " " + std::to_string(row) + " " + std::to_string(column));
        return s.Value(row, column);
    }
    void SetCell(int book, int sheet, int row, int column, const CellValue& value) override {
        FakeSheet& s = At(book, sheet);
        Record("SetCell " + s.name + " " + std::to_string(row) + " " + std::to_string(column) + " " + ValueText(value));
        if (value.isEmpty()) s.cells.erase({row, column});
        else s.cells[{row, column}] = value;
    }
    int InteriorColorIndex(int book, int sheet, int row, int column) override {
        FakeSheet& s = At(book, sheet);
        Record("ColorIndex " + s.name + " " + std::to_string(row) + " " + std::to_string(column));
        return s.ColorIndex(row, column);
    }
    void SetInteriorColorIndex(int book, int sheet, const Range& range, int colorIndex) override {
        FakeSheet& s = At(book, sheet);
        Record("Color " + s.name + " " + RangeText(range) + " " + std::to_string(colorIndex));
        for (int r = range.firstRow; r <= range.lastRow; ++r)
            for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
                if (colorIndex == ColorIndexNone) s.colors.erase({r, c});
                else s.colors[{r, c}] = colorIndex;
            }
    }
    Border CellBorder(int book, int sheet, int row, int column, Edge edge) override {
        FakeSheet& s = At(book, sheet);
        Record("CellBorder " + s.name + " " + std::to_string(row) + " " + std::to_string(column) + " " +
               std::to_string(static_cast<int>(edge)));
        return s.CellBorder(row, column, edge);
    }
    void SetBorder(int book, int sheet, const Range& range, Edge edge, const Border& border) override {
        FakeSheet& s = At(book, sheet);
        Record("Border " + s.name + " " + RangeText(range) + " " + std::to_string(static_cast<int>(edge)) + " " +
               std::to_string(static_cast<int>(border.style)) + " " + std::to_string(static_cast<int>(border.weight)));
        Range side = EdgeCells(range, edge);
        for (int r = side.firstRow; r <= side.lastRow; ++r)
            for (int c = side.firstColumn; c <= side.lastColumn; ++c) {
                if (border.style == LineStyle::None) s.borders.erase({r, c, static_cast<int>(edge)});
                else s.borders[{r, c, static_cast<int>(edge)}] = border;
            }
    }
    void SetColumnWidth(int book, int sheet, int firstColumn, int lastColumn, double characters) override {
        FakeSheet& s = At(book, sheet);
        Record("Width " + s.name + " " + std::to_string(firstColumn) + " " + std::to_string(lastColumn) + " " +
               CellValue::Number(characters).asText());
        for (int c = firstColumn; c <= lastColumn; ++c) s.widths[c] = characters;
    }

private:
    struct Book {
        FakeWorkbook data;
        std::string path;   // empty for a new workbook not saved yet
        std::string name;
    };

    void Alive() const {
        if (ended_) throw Error("the office has ended");
    }
    void Record(std::string line) {
        Alive();
        office_.Record(std::move(line));
    }
    void End() {
        if (ended_) return;
        ended_ = true;
        --office_.alive_;
    }
    Book& Get(int book) {
        Alive();
        return books_.Get(book);
    }
    FakeSheet& At(int book, int sheet) {
        std::vector<FakeSheet>& sheets = Get(book).data.sheets;
        if (sheet < 1 || sheet > static_cast<int>(sheets.size())) throw Error("no sheet " + std::to_string(sheet));
        return sheets[static_cast<std::size_t>(sheet - 1)];
    }
    static void Write(const std::string& path, const FakeWorkbook& data) {
        try {
            FakeOffice::WriteWorkbook(path, data);
        } catch (const os::IoError& e) {
            throw Error(e.what());
        }
    }

    FakeOffice& office_;
    OpenBooks<Book> books_;
    bool ended_ = false;
};

FakeOffice::FakeOffice() : previous_(&CurrentBackend()) { SetBackend(this); }
FakeOffice::~FakeOffice() { SetBackend(previous_); }

void FakeOffice::WriteWorkbook(std::string_view path, const FakeWorkbook& workbook) {
    os::WriteAllBytesAtomic(path, workbook.Serialize());
}

FakeWorkbook FakeOffice::ReadWorkbook(std::string_view path) { return FakeWorkbook::Parse(os::ReadAllBytes(path)); }

std::unique_ptr<Instance> FakeOffice::AttachRunning() {
    if (!running_) return nullptr;
    Record("Attach");
    return std::make_unique<FakeInstance>(*this);
}

std::unique_ptr<Instance> FakeOffice::StartNew() {
    Record("Start");
    if (unavailable_) throw Error("no office is installed");
    return std::make_unique<FakeInstance>(*this);
}

std::vector<std::string> FakeOffice::logged(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : log_)
        if (line.starts_with(prefix)) lines.push_back(line);
    return lines;
}

void FakeOffice::FailAt(std::string prefix, int occurrence) { failures_.emplace_back(std::move(prefix), occurrence); }

void FakeOffice::Record(std::string line) {
    log_.push_back(line);
    if (OnOperation) OnOperation(line);
    for (auto& [prefix, remaining] : failures_)
        if (remaining > 0 && line.starts_with(prefix) && --remaining == 0) throw Error("failed: " + line);
}

}  // namespace office
