#pragma once
// The settings of security-duty list k (1 to 6) in the settings record: its title, whether names
// may be typed, whether the chooser orders persons by their planned end, and its in-use flag
// (OptionFlag[5], [7], [19], FeatureFlag[6], [7], [8]).
#include <cstdint>

#include "shared/records/alldata.h"

namespace records {

inline constexpr int DutyListCount = 6;

template <class Record, class Text, class Number>
struct DutyListFieldsOf {
    Text& title;
    Number& freeInput;
    Number& orderByEnd;
    Number& inUse;
};
using DutyListFields = DutyListFieldsOf<AlldataRecord, FixedText<20>, std::int16_t>;
using ConstDutyListFields = DutyListFieldsOf<const AlldataRecord, const FixedText<20>, const std::int16_t>;

namespace detail {
template <class Fields, class Record>
Fields DutyListOf(Record& r, int k) {
    switch (k) {
    case 1: return {r.DutyTitle1, r.DutyFreeInput1, r.DutyOrderByEnd1, r.OptionFlag[5]};
    case 2: return {r.DutyTitle2, r.DutyFreeInput2, r.DutyOrderByEnd2, r.OptionFlag[7]};
    case 3: return {r.DutyTitle3, r.DutyFreeInput3, r.DutyOrderByEnd3, r.OptionFlag[19]};
    case 4: return {r.DutyTitle4, r.DutyFreeInput4, r.DutyOrderByEnd4, r.FeatureFlag[6]};
    case 5: return {r.DutyTitle5, r.DutyFreeInput5, r.DutyOrderByEnd5, r.FeatureFlag[7]};
    default: return {r.DutyTitle6, r.DutyFreeInput6, r.DutyOrderByEnd6, r.FeatureFlag[8]};
    }
}
}  // namespace detail

// The fields of list k; a k outside 1 to 5 gives list 6.
inline DutyListFields DutyListOf(AlldataRecord& r, int k) { return detail::DutyListOf<DutyListFields>(r, k); }
inline ConstDutyListFields DutyListOf(const AlldataRecord& r, int k) {
    return detail::DutyListOf<ConstDutyListFields>(r, k);
}

}  // namespace records
