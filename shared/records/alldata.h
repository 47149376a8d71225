#pragma once
// The settings record: Alldata.tmp, one record of 11041 bytes.
#include <array>
#include <cstdint>
#include <string_view>

#include "shared/records/fields.h"

namespace records {

struct AlldataRecord : RecordCodec<AlldataRecord> {
    static constexpr std::size_t Length = 11041;
    static constexpr std::string_view TypeName = "AlldataRecord";

    // Seat geometry in twips; the four arrays by seat number - 1 (element 300 not used).
    std::int32_t SeatCount = 0;                          //     0  seats shown, 1 to 300
    std::int32_t ChartHeight = 0;                        //     4
    std::int32_t ChartWidth = 0;                         //     8
    std::array<std::int32_t, 301> SeatTop{};             //    12
    std::array<std::int32_t, 301> SeatLeft{};            //  1216
    std::array<std::int32_t, 301> SeatHeight{};          //  2420
    std::array<std::int32_t, 301> SeatWidth{};           //  3624
    FixedText<15> AdminName;                             //  4828
    FixedText<50> AdminMail;                             //  4843
    std::int16_t ShowVScroll = 0;                        //  4893
    std::int16_t ShowHScroll = 0;                        //  4895
    std::array<FixedText<50>, 21> WorkItemName;          //  4897  0-9 indirect, 10-19 direct work
    std::array<FixedText<10>, 21> WorkItemCode;          //  5947
    std::array<FixedText<10>, 49> GroupName;             //  6157  element 47 always "HOKA"
    std::int16_t CalenLastYear = 0;                      //  6647  not above 1990 = none
    std::int16_t CalenLastMonth = 0;                     //  6649  outside 1-12 = none
    std::array<std::int16_t, 21> OptionFlag{};           //  6651  -1 = not in use
    std::array<FixedText<50>, 3> TitleName;              //  6693  [0] company, [1] section
    std::array<FixedText<100>, 5> WebLink;               //  6843
    FixedText<100> NoticeAddress;                        //  7343
    FixedText<20> DutyTitle1;                            //  7443
    FixedText<20> DutyTitle2;                            //  7463
    FixedText<20> DutyTitle3;                            //  7483
    std::int16_t DutyFreeInput1 = 0;                     //  7503  1 = names may be typed
    std::int16_t DutyFreeInput2 = 0;                     //  7505
    std::int16_t DutyFreeInput3 = 0;                     //  7507
    std::int16_t DutyOrderByEnd1 = 0;                    //  7509  1 = latest planned end first
    std::int16_t DutyOrderByEnd2 = 0;                    //  7511
    std::int16_t DutyOrderByEnd3 = 0;                    //  7513
    std::int16_t VersionMajor = 0;                       //  7515  stamp of the program that last saved
    std::int16_t VersionMinor = 0;                       //  7517
    std::int16_t VersionRevision = 0;                    //  7519
    // Status arrays by status index (0-9; StatusColour[10] is the colour of an unset status).
    std::array<std::int32_t, 21> StatusColour{};         //  7521  0x00BBGGRR
    std::array<FixedText<10>, 21> StatusName;            //  7605  empty = status not offered
    std::array<std::int16_t, 21> StatusAskGoHome{};      //  7815
    std::int16_t RosterStartDay = 0;                     //  7857  0, or 2 to 30
    std::int16_t NoticeSide = 0;                         //  7859  0 right, 1 left, 2 top, 3 bottom
    std::int32_t NoticeHeight = 0;                       //  7861
    std::int32_t NoticeWidth = 0;                        //  7865
    std::array<FixedText<100>, 11> ServerName;           //  7869  elements 0-9
    std::array<FixedText<100>, 11> ServerPath;           //  8969  elements 0-9
    std::array<std::int16_t, 21> StatusResetDaily{};     // 10069
    std::array<std::int16_t, 21> StatusForceTime{};      // 10111
    std::array<std::int16_t, 301> RosterType{};          // 10153  by seat number: 1 type A, 2 type B
    std::array<FixedText<20>, 3> RosterTypeName;         // 10755  [1] type A, [2] type B
    std::array<std::int16_t, 21> StatusForcePeriod{};    // 10815
    std::array<std::int16_t, 21> StatusSetButton{};      // 10857
    FixedText<20> LoanRegisterName;                      // 10899
    std::array<std::int16_t, 12> FeatureFlag{};          // 10919  [11] memo polling minutes
    FixedText<10> AdminPassword;                         // 10943  empty = none
    FixedText<5> ScheduleStart;                          // 10953  "hh:mm"
    FixedText<5> ScheduleEnd;                            // 10958  "hh:mm"
    std::int32_t ServerTimeout = 0;                      // 10963  seconds
    FixedText<20> DutyTitle4;                            // 10967
    FixedText<20> DutyTitle5;                            // 10987
    FixedText<20> DutyTitle6;                            // 11007
    std::int16_t DutyFreeInput4 = 0;                     // 11027
    std::int16_t DutyFreeInput5 = 0;                     // 11029
    std::int16_t DutyFreeInput6 = 0;                     // 11031
    std::int16_t DutyOrderByEnd4 = 0;                    // 11033
    std::int16_t DutyOrderByEnd5 = 0;                    // 11035
    std::int16_t DutyOrderByEnd6 = 0;                    // 11037
    std::int16_t IpmsgPort = 0;                          // 11039  0 = none

    template <class Self, class Visit>
    static void Fields(Self& r, Visit& v) {
        v(r.SeatCount); v(r.ChartHeight); v(r.ChartWidth);
        v(r.SeatTop); v(r.SeatLeft); v(r.SeatHeight); v(r.SeatWidth);
        v(r.AdminName); v(r.AdminMail); v(r.ShowVScroll); v(r.ShowHScroll);
        v(r.WorkItemName); v(r.WorkItemCode); v(r.GroupName); v(r.CalenLastYear); v(r.CalenLastMonth);
        v(r.OptionFlag); v(r.TitleName); v(r.WebLink); v(r.NoticeAddress);
        v(r.DutyTitle1); v(r.DutyTitle2); v(r.DutyTitle3);
        v(r.DutyFreeInput1); v(r.DutyFreeInput2); v(r.DutyFreeInput3);
        v(r.DutyOrderByEnd1); v(r.DutyOrderByEnd2); v(r.DutyOrderByEnd3);
        v(r.VersionMajor); v(r.VersionMinor); v(r.VersionRevision);
        v(r.StatusColour); v(r.StatusName); v(r.StatusAskGoHome);
        v(r.RosterStartDay); v(r.NoticeSide); v(r.NoticeHeight); v(r.NoticeWidth);
        v(r.ServerName); v(r.ServerPath); v(r.StatusResetDaily); v(r.StatusForceTime);
        v(r.RosterType); v(r.RosterTypeName); v(r.StatusForcePeriod); v(r.StatusSetButton);
        v(r.LoanRegisterName); v(r.FeatureFlag); v(r.AdminPassword); v(r.ScheduleStart); v(r.ScheduleEnd);
        v(r.ServerTimeout); v(r.DutyTitle4); v(r.DutyTitle5); v(r.DutyTitle6);
        v(r.DutyFreeInput4); v(r.DutyFreeInput5); v(r.DutyFreeInput6);
        v(r.DutyOrderByEnd4); v(r.DutyOrderByEnd5); v(r.DutyOrderByEnd6);
        v(r.IpmsgPort);
    }
    friend bool operator==(const AlldataRecord&, const AlldataRecord&) = default;
};

// The stored DataVersion as major * 1000 + minor * 10 + revision, computed in 32 bits (12.20.0 gives
// 12200; a stamp such as 33.0.0 gives 33000 instead of overflowing).
std::int32_t StoredVersion(const AlldataRecord& r);

// Stamps the record with the running version (12, 20, 0).
void StampRunningVersion(AlldataRecord& r);

// The seats every program shows and reads, 1 to the seat count, with the count held to 0 .. 300:
// the chart has 300 seats, whatever count a damaged or hand-made settings record holds. The stored
// count itself is what the administrator program's seat-count field shows.
std::int32_t SeatsShown(std::int32_t seatCount);
std::int32_t SeatsShown(const AlldataRecord& r);

}  // namespace records
