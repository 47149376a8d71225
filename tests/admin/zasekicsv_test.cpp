// The line format of Zaseki.csv: texts whole with their inner blanks, quoting of commas and quotes,
// and the reading of that form by the import's splitter and comma count.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "admin/seats/ZasekiCsv.h"
#include "shared/records/zaseki.h"

namespace {

using admin::CountCsvCommas;
using admin::SplitCsvLine;
using admin::ZasekiCsvLine;

records::ZasekiRecord Seat(std::string_view name, std::string_view pc, std::string_view group, std::string_view remarks) {
    records::ZasekiRecord r;
    r.SeatNo = 7;
    r.Name.set(name);
    r.Extension = 1234;
    r.PcName.set(pc);
    r.Group.set(group);
    r.Remarks.set(remarks);
    r.DutyExcluded = 1;
    r.FixedText = 1;
    r.Italic = 0;
    r.SizeStep = 4;
    r.ForeColour = -1;
    r.BackColour = 16744576;
    return r;
}

TEST(ZasekiCsvLine, TextsKeepInnerBlanksAndQuoteCommasAndQuotes) {
    struct Case { std::string_view name, pc, group, remarks, line; };
    for (const Case& c : std::initializer_list<Case>{
             {"山田 太郎", "PC 01", "開 1", " 携帯 090 ", "7,山田 太郎,1234,PC 01,開 1,携帯 090,1,1,0,4,-1,16744576"},
             {"　全角", "", "", "", "7,　全角,1234,,,,1,1,0,4,-1,16744576"},
             {"A,B", "x", "g", "a \"q\" b", "7,\"A,B\",1234,x,g,\"a \"\"q\"\" b\",1,1,0,4,-1,16744576"},
         })
        EXPECT_EQ(ZasekiCsvLine(Seat(c.name, c.pc, c.group, c.remarks)), c.line) << c.name;
}

TEST(ZasekiCsvLine, NeverWrittenRecordIsZeros) {
    EXPECT_EQ(ZasekiCsvLine(records::ZasekiRecord{}), "0,,0,,,,0,0,0,0,0,0");
}

TEST(SplitCsvLine, ReadsQuotedAndPlainFields) {
    struct Case { std::string_view line; bool ok; std::vector<std::string> fields; };
    for (const Case& c : std::initializer_list<Case>{
             {"1, a b ,2", true, {"1", "a b", "2"}},
             {"1,\"A,B\",2", true, {"1", "A,B", "2"}},
             {"1, \"a \"\"q\"\"\" ,2", true, {"1", "a \"q\"", "2"}},
             {"1,,", true, {"1", "", ""}},
             {"", true, {""}},
             {"1,\"open", false, {}},
             {"1,\"a\"b,2", false, {}},
         }) {
        std::vector<std::string> f;
        EXPECT_EQ(SplitCsvLine(c.line, f), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(f, c.fields) << c.line;
        }
    }
}

TEST(CountCsvCommas, CommasInsideQuotesDoNotCount) {
    struct Case { std::string_view line; int commas; };
    for (const Case& c : std::initializer_list<Case>{
             {"5,鈴木", 1},
             {"5,\"A,B\",1", 2},
             {"5,\"a \"\",\"\" b\"", 1},
             {"5,\"never closed,,,", 4},   // a quote that does not close on the line hides no comma
             {"no commas", 0},
         })
        EXPECT_EQ(CountCsvCommas(c.line), c.commas) << c.line;
}

TEST(ZasekiCsvLine, ExportedLineSplitsBackIntoItsTwelveFields) {
    records::ZasekiRecord r = Seat("A,B", "p\"c", "g", "x, y");
    std::vector<std::string> f;
    ASSERT_TRUE(SplitCsvLine(ZasekiCsvLine(r), f));
    ASSERT_EQ(f.size(), 12u);
    EXPECT_EQ(f[1], "A,B");
    EXPECT_EQ(f[3], "p\"c");
    EXPECT_EQ(f[5], "x, y");
    EXPECT_EQ(CountCsvCommas(ZasekiCsvLine(r)), 11);
}

}  // namespace
