// The persons of the seat file as the list view reads them: the line format, the status, group and
// search filters and the head counts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "board/chart/PersonList.h"
#include "tests/board/board_fixture.h"

namespace {

using board::PersonList;
using board::PersonListQuery;
using board::StatusFilter;
using boardtest::BoardFolders;
using records::ZasekiRecord;

ZasekiRecord Person(std::int16_t seat, const std::string& name, const std::string& group, std::int32_t extension,
                    std::int16_t code = 1, const std::string& text = "") {
    ZasekiRecord z = BoardFolders::Seat(seat, name, code, 0, text);
    z.Group.set(group);
    z.Extension = extension;
    return z;
}

TEST(PersonLine, Columns) {
    struct Case {
        ZasekiRecord seat;
        std::string statusText;
        bool groupFirst;
        std::string line;
    };
    ZasekiRecord noGroup = Person(4, "佐藤", "", 7);
    noGroup.Group = {};   // never written: NUL bytes
    for (const Case& c : std::initializer_list<Case>{
             // Up to five characters: widened, then blanks to 11 columns.
             {Person(1, "abc", "総務", 101), "会議中  ", false, "ａｂｃ     |総務|  101|会議中"},
             {Person(2, "山田 太郎", "営業", 12345), "", false, "山田　太郎 |営業|12345|"},
             {Person(3, "(株)X", "技術", 9), "", false, "（株）Ｘ   |技術|    9|"},
             // Six characters or more: as stored, without blanks.
             {Person(5, "abcdef", "総務", 101), "", false, "abcdef|総務|  101|"},
             // The group column keeps its four columns; a longer extension is shown whole.
             {Person(6, "東", "AB", 123456), "", false, "東         |AB  |123456|"},
             {noGroup, "在席", false, "佐藤       |    |    7|在席"},
             // Group first.
             {Person(1, "abc", "総務", 101), "出張", true, "総務|ａｂｃ     |  101|出張"},
         })
        EXPECT_EQ(board::PersonLine(c.seat, c.statusText, c.groupFirst), c.line) << c.line;
}

class PersonListTest : public ::testing::Test, public BoardFolders {
protected:
    PersonListTest() {
        settings = CurrentRecord();
        settings.SeatCount = 12;
        settings.StatusResetDaily.fill(0);
        settings.StatusResetDaily[3] = 1;   // 会議 (code 4) counts only on the day it was set
    }

    PersonList read(StatusFilter filter, const std::string& group = "全員", const std::string& search = "(全て)") {
        PersonListQuery query;
        query.filter = filter;
        query.groupChoice = group;
        query.search = search;
        query.boardDay = 14;
        return board::ReadPersonList(serverFolder() + "Zaseki.tmp", settings, query);
    }
    static std::vector<std::string> names(const PersonList& list) {
        std::vector<std::string> r;
        for (const board::PersonListLine& l : list.lines) r.push_back(l.line.substr(0, l.line.find('|')));
        return r;
    }

    records::AlldataRecord settings;
};

// Seats of every kind: present, gone home, a meeting set today and one set on an earlier day, a
// status never set, a vacant seat, a hidden seat, a fixed label, and persons of two groups.
std::vector<ZasekiRecord> Office() {
    std::vector<ZasekiRecord> seats = {
        Person(1, "相田", "総務", 101, 1, "在席"),
        Person(2, "伊藤", "総務", 102, 3, "帰宅"),
        Person(3, "上野", "営業", 103, 4, "会議　A室"),
        Person(4, "江藤", "営業", 104, 4, "会議　B室"),
        Person(5, "小川", "総務", 105, 0, "古いメモ"),
        Person(6, "", "総務", 106, 1, "在席"),
        Person(7, "999", "総務", 107, 1, "在席"),
        Person(8, "玄関", "総務", 108, 1, "在席"),
        Person(9, "加藤", "営業", 109, 1, "在席"),
    };
    seats[2].StatusDay = 14;
    seats[3].StatusDay = 13;
    seats[7].FixedText = 1;
    return seats;
}

TEST_F(PersonListTest, CountsFollowTheGroupOnly) {
    writeSeats(Office());
    PersonList all = read({StatusFilter::Kind::All, 0});
    ASSERT_FALSE(all.error);
    // 5 persons: present 2, gone home 1, in a meeting 1 (today's), unset 2 (the stale meeting and
    // the status never set). Vacant, hidden and fixed seats are neither counted nor listed.
    EXPECT_EQ(all.counts[10], 6);
    EXPECT_EQ(all.counts[0], 2);
    EXPECT_EQ(all.counts[2], 1);
    EXPECT_EQ(all.counts[3], 1);
    EXPECT_EQ(all.counts[11], 2);
    EXPECT_EQ(all.lines.size(), 6u);

    // The status filter and the search change the lines, not the counts.
    PersonList meetings = read({StatusFilter::Kind::Code, 4}, "全員", "B室");
    EXPECT_EQ(meetings.counts, all.counts);
    EXPECT_TRUE(meetings.lines.empty());

    PersonList sales = read({StatusFilter::Kind::All, 0}, "営業");
    EXPECT_EQ(sales.counts[10], 3);
    EXPECT_EQ(sales.counts[0], 1);
    EXPECT_EQ(sales.counts[3], 1);
    EXPECT_EQ(sales.counts[11], 1);
    EXPECT_EQ(names(sales), (std::vector<std::string>{"上野       ", "江藤       ", "加藤       "}));
}

TEST_F(PersonListTest, StatusFilters) {
    writeSeats(Office());
    // A stale status and one never set read "未設定" in the list of everybody; the unset list shows
    // the stored text.
    PersonList all = read({StatusFilter::Kind::All, 0});
    EXPECT_EQ(all.lines[3].line, "江藤       |営業|  104|未設定");
    EXPECT_EQ(all.lines[3].statusText, "未設定");
    EXPECT_EQ(all.lines[4].line, "小川       |総務|  105|未設定");

    PersonList unset = read({StatusFilter::Kind::Unset, 0});
    EXPECT_EQ(names(unset), (std::vector<std::string>{"江藤       ", "小川       "}));
    EXPECT_EQ(unset.lines[0].statusText, "会議　B室");
    EXPECT_EQ(unset.lines[1].statusText, "古いメモ");

    EXPECT_EQ(names(read({StatusFilter::Kind::Code, 4})), (std::vector<std::string>{"上野       "}));
    EXPECT_EQ(names(read({StatusFilter::Kind::Code, 1})), (std::vector<std::string>{"相田       ", "加藤       "}));
    EXPECT_TRUE(read({StatusFilter::Kind::Code, 5}).lines.empty());
}

TEST_F(PersonListTest, SearchLooksAtTheStatusTextOnly) {
    std::vector<ZasekiRecord> seats = Office();
    seats[0].Destination.set("Tokyo出張");
    writeSeats(seats);
    struct Case {
        std::string search;
        std::size_t lines;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"(全て)", 6}, {"", 6}, {"Tokyo", 1}, {"tokyo", 0}, {"室", 1}, {"未設定", 2}, {"相田", 0}})
        EXPECT_EQ(read({StatusFilter::Kind::All, 0}, "全員", c.search).lines.size(), c.lines) << c.search;
    // In the unset list the stored texts are searched.
    EXPECT_EQ(read({StatusFilter::Kind::Unset, 0}, "全員", "古い").lines.size(), 1u);
    EXPECT_EQ(read({StatusFilter::Kind::Unset, 0}, "全員", "未設定").lines.size(), 0u);
}

TEST_F(PersonListTest, ReadErrorsKeepTheLinesFound) {
    removeServerFolder();
    PersonList missing = read({StatusFilter::Kind::All, 0});
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->number(), 76);

    std::filesystem::create_directories(serverNative(""));
    writeSeats(Office());
    testsupport::IoFault denied(testsupport::Io::Read, testsupport::AfterCalls{2}, EACCES);
    PersonList broken = read({StatusFilter::Kind::All, 0});
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->number(), 70);
    EXPECT_EQ(names(broken), (std::vector<std::string>{"相田       ", "伊藤       "}));
}

TEST(GroupChoices, AllThenTheNamedGroups) {
    records::AlldataRecord settings;
    for (auto& name : settings.GroupName) name.clear();
    settings.GroupName[0].set("総務");
    settings.GroupName[2].set(" 営業 ");
    settings.GroupName[47].set("HOKA");
    settings.GroupName[48].set("予備");   // not a group
    EXPECT_EQ(board::GroupChoices(settings), (std::vector<std::string>{"全員", "総務", "営業", "HOKA"}));
}

}  // namespace
