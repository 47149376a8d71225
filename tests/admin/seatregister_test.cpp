// The register's write of one seat page: what it writes, what it keeps, and when it writes nothing.
#include <gtest/gtest.h>

#include <string>

#include "admin/seats/SeatRegister.h"
#include "shared/records/recordfiles.h"
#include "shared/records/zaseki.h"
#include "tests/support/server_folder.h"
#include "tests/support/support.h"

namespace {

using admin::SeatPage;
using admin::SeatPageWrite;
using admin::WriteSeatPage;
using records::ZasekiRecord;

class SeatRegisterTest : public ::testing::Test {
protected:
    testsupport::ServerFolder server;
    const testsupport::Folder& dir = server.data;
    std::string file = dir.win("Zaseki.tmp");

    // A seat file of three seats, each with the status a board wrote.
    void SetUp() override {
        for (int n = 1; n <= 3; ++n) {
            ZasekiRecord r;
            r.SeatNo = static_cast<std::int16_t>(n);
            r.StatusCode = static_cast<std::int16_t>(n + 1);
            r.Destination.set("出張" + std::to_string(n));
            r.SetTime = static_cast<std::int16_t>(900 + n);
            server.write(n, r);
        }
    }

    ZasekiRecord read(int n) { return server.read<ZasekiRecord>(n); }
};

TEST_F(SeatRegisterTest, WritesThePageTrimmedAndKeepsTheStatusFields) {
    SeatPage page{"2.4", " 山田 ", " 2345", "開発 ", " PC-2", " 携帯 090 ", 1, 1, 0, 2, 0x123456, 0x654321};
    const SeatPageWrite w = WriteSeatPage(file, page);
    ASSERT_TRUE(w.written);
    EXPECT_EQ(w.seat, 2);
    const ZasekiRecord r = read(2);
    EXPECT_EQ(r.Name.get(), "山田");
    EXPECT_EQ(r.Extension, 2345);
    EXPECT_EQ(r.Group.get(), "開発");
    EXPECT_EQ(r.PcName.get(), "PC-2");
    EXPECT_EQ(r.Remarks.get(), "携帯 090");
    EXPECT_EQ(r.DutyExcluded, 1);
    EXPECT_EQ(r.FixedText, 1);
    EXPECT_EQ(r.Italic, 0);
    EXPECT_EQ(r.SizeStep, 4);
    EXPECT_EQ(r.ForeColour, 0x123456);
    EXPECT_EQ(r.BackColour, 0x654321);
    // The status a board wrote stays, and the outcome holds the record as written.
    EXPECT_EQ(r.StatusCode, 3);
    EXPECT_EQ(r.Destination.get(), "出張2");
    EXPECT_EQ(r.SetTime, 902);
    EXPECT_EQ(w.record.Name, r.Name);
    EXPECT_EQ(w.record.StatusCode, r.StatusCode);
}

TEST_F(SeatRegisterTest, RefusedPagesWriteNothing) {
    struct Case { const char* seat; const char* extension; };
    for (const Case c : {Case{"0", "1"}, Case{"0.4", "1"}, Case{"301", "1"}, Case{"", "1"}, Case{"x", "1"},
                         Case{"1", "99999999999"}, Case{"1", "-2147483649"}}) {
        const std::string before = dir.bytes("Zaseki.tmp");
        SeatPage page{c.seat, "名", c.extension, "", "", "", 0, 0, 0, 0, 0, 0};
        const SeatPageWrite w = WriteSeatPage(file, page);
        EXPECT_FALSE(w.written) << c.seat << " " << c.extension;
        EXPECT_EQ(dir.bytes("Zaseki.tmp"), before) << c.seat << " " << c.extension;
    }
}

// The flags and the size step are one byte each in the record: a page value outside 0 to 255 is
// refused as a value that does not fit its field, never stored cut to a byte.
TEST_F(SeatRegisterTest, AChoiceThatDoesNotFitItsByteWritesNothing) {
    struct Case { int dutyExcluded, fixedText, italic, sizeIndex; };
    for (const Case c : {Case{256, 0, 0, 0}, Case{-1, 0, 0, 0}, Case{0, 257, 0, 0}, Case{0, 0, -2, 0},
                         Case{0, 0, 0, 128}, Case{0, 0, 0, -1}}) {
        const std::string before = dir.bytes("Zaseki.tmp");
        const SeatPageWrite w = WriteSeatPage(
            file, SeatPage{"1", "名", "1", "", "", "", c.dutyExcluded, c.fixedText, c.italic, c.sizeIndex, 0, 0});
        EXPECT_FALSE(w.written) << c.dutyExcluded << " " << c.fixedText << " " << c.italic << " " << c.sizeIndex;
        EXPECT_EQ(dir.bytes("Zaseki.tmp"), before);
    }
    // The largest size choice whose step fits.
    EXPECT_TRUE(WriteSeatPage(file, SeatPage{"1", "", "", "", "", "", 255, 255, 255, 127, 0, 0}).written);
    EXPECT_EQ(read(1).SizeStep, 254);
    EXPECT_EQ(read(1).DutyExcluded, 255);
}

TEST_F(SeatRegisterTest, ExtensionAtTheEdgesOf32BitsIsWritten) {
    EXPECT_TRUE(WriteSeatPage(file, SeatPage{"1", "", "2147483647", "", "", "", 0, 0, 0, 0, 0, 0}).written);
    EXPECT_EQ(read(1).Extension, 2147483647);
    EXPECT_TRUE(WriteSeatPage(file, SeatPage{"1", "", "-2147483648", "", "", "", 0, 0, 0, 0, 0, 0}).written);
    EXPECT_EQ(read(1).Extension, -2147483647 - 1);
}

TEST_F(SeatRegisterTest, FileThatCannotBeOpenedIsAFailedWrite) {
    const SeatPageWrite w = WriteSeatPage(dir.win("missing\\Zaseki.tmp"), SeatPage{"1", "名", "1", "", "", "", 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(w.written);
}

}  // namespace
