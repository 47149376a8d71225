#include "tools/templates/template_maker.h"

#include <charconv>
#include <sstream>

namespace templates {

namespace {

// One line split into its leading words; `rest` gives the text after the first n words.
struct Line {
    std::string_view text;
    int number;

    std::vector<std::string_view> Words() const {
        std::vector<std::string_view> words;
        std::size_t i = 0;
        while (i < text.size()) {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
            std::size_t start = i;
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
            if (i > start) words.push_back(text.substr(start, i - start));
        }
        return words;
    }

    // The text after the first n words and the blank that follows them, as written.
    std::string Rest(std::size_t n) const {
        std::size_t i = 0;
        for (std::size_t w = 0; w < n; ++w) {
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
            while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        }
        if (i < text.size()) ++i;
        return std::string(text.substr(i));
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw DescriptionError("line " + std::to_string(number) + ": " + what);
    }

    int Integer(std::string_view word, int minimum) const {
        int value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || end != word.data() + word.size()) Fail("not a whole number: " + std::string(word));
        if (value < minimum) Fail("number too small: " + std::string(word));
        return value;
    }

    double Number(std::string_view word) const {
        double value = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || end != word.data() + word.size()) Fail("not a number: " + std::string(word));
        return value;
    }
};

// The cell steps of one instruction of a sheet, appended to `steps`.
void CellSteps(const Line& line, std::vector<CellStep>& steps) {
    std::vector<std::string_view> w = line.Words();
    std::string_view kind = w[0];
    auto expect = [&](std::size_t count) {
        if (w.size() < count) line.Fail("too few values for " + std::string(kind));
    };
    CellStep step;
    if (kind == "text") {
        expect(4);
        step.row = line.Integer(w[1], 1);
        step.column = line.Integer(w[2], 1);
        step.text = line.Rest(3);
        steps.push_back(step);
    } else if (kind == "number") {
        expect(4);
        step.kind = CellStep::Kind::Number;
        step.row = line.Integer(w[1], 1);
        step.column = line.Integer(w[2], 1);
        step.number = line.Number(w[3]);
        steps.push_back(step);
    } else if (kind == "series") {
        expect(7);
        int row = line.Integer(w[1], 1), column = line.Integer(w[2], 1);
        int rowStep = line.Integer(w[3], 0), columnStep = line.Integer(w[4], 0);
        int from = line.Integer(w[5], -1000000), to = line.Integer(w[6], from);
        if (rowStep == 0 && columnStep == 0 && to > from) line.Fail("a series needs a step");
        for (int v = from; v <= to; ++v, row += rowStep, column += columnStep)
            steps.push_back({CellStep::Kind::Number, row, column, 0, {}, static_cast<double>(v)});
    } else if (kind == "width") {
        expect(4);
        step.kind = CellStep::Kind::Width;
        step.column = line.Integer(w[1], 1);
        step.lastColumn = line.Integer(w[2], step.column);
        step.number = line.Number(w[3]);
        steps.push_back(step);
    } else if (kind == "repeat") {
        // The instruction after the three numbers, COUNT times, each copy ROWSTEP rows and
        // COLUMNSTEP columns after the one before.
        expect(5);
        const int count = line.Integer(w[1], 1), rowStep = line.Integer(w[2], 0), columnStep = line.Integer(w[3], 0);
        const std::string inner = line.Rest(4);
        std::vector<CellStep> once;
        CellSteps(Line{inner, line.number}, once);
        for (int k = 0; k < count; ++k)
            for (CellStep c : once) {
                c.row += k * rowStep;
                c.column += k * columnStep;
                if (c.kind == CellStep::Kind::Width) c.lastColumn += k * columnStep;
                steps.push_back(c);
            }
    } else {
        line.Fail("unknown instruction " + std::string(kind));
    }
}

}  // namespace

WorkbookDescription ParseDescription(std::string_view description) {
    WorkbookDescription wanted;
    std::istringstream in{std::string(description)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        Line line{raw, number};
        std::vector<std::string_view> w = line.Words();
        if (w.empty() || w[0].starts_with("#")) continue;
        std::string_view kind = w[0];
        auto expect = [&](std::size_t count) {
            if (w.size() < count) line.Fail("too few values for " + std::string(kind));
        };
        if (kind == "file") {
            expect(2);
            wanted.file = line.Rest(1);
            continue;
        }
        if (kind == "sheet") {
            expect(2);
            wanted.sheets.push_back({line.Rest(1), {}});
            continue;
        }
        if (wanted.sheets.empty() && kind != "text" && kind != "number" && kind != "series" && kind != "width" &&
            kind != "repeat")
            line.Fail("unknown instruction " + std::string(kind));
        if (wanted.sheets.empty()) line.Fail(std::string(kind) + " before the first sheet");
        CellSteps(line, wanted.sheets.back().steps);
    }
    if (wanted.file.empty()) throw DescriptionError("the description names no file");
    if (wanted.sheets.empty()) throw DescriptionError("the description has no sheet");
    return wanted;
}

std::string MakeTemplate(office::Application& app, const WorkbookDescription& wanted, std::string_view folder) {
    office::Workbook book = app.Add();
    try {
        for (std::size_t i = 0; i < wanted.sheets.size(); ++i) {
            const SheetSpec& s = wanted.sheets[i];
            office::Sheet sheet = i == 0 ? book.Sheets(1) : book.AddSheet(s.name);
            if (i == 0) sheet.SetName(s.name);
            for (const CellStep& step : s.steps) {
                switch (step.kind) {
                case CellStep::Kind::Text: sheet.SetText(step.row, step.column, step.text); break;
                case CellStep::Kind::Number: sheet.SetNumber(step.row, step.column, step.number); break;
                case CellStep::Kind::Width: sheet.SetColumnWidth(step.column, step.lastColumn, step.number); break;
                }
            }
        }
        book.Sheets(1).Activate();
        std::string path = std::string(folder) + "\\" + wanted.file;
        book.SaveAs(path);
        book.Close();
        return path;
    } catch (...) {
        office::Try([&] { book.Close(); });
        throw;
    }
}

}  // namespace templates
