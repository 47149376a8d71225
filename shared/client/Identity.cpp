/*
 * Maps the identity file to and from an Identity. Reading matches each line's key against the four
 * keys and copies the value. Writing builds the four key lines in a fixed order and hands them to
 * WriteLinesWhole. Reading never sets OwnSeat; the [ID    ] value is returned instead, so the
 * caller decides whether it becomes the seat, for instance through ValidOwnSeat.
 */
#include "shared/client/Identity.h"

#include "shared/helpers/keylines.h"
#include "shared/records/recordfiles.h"

namespace client {

namespace {
constexpr std::string_view NameKey = "[NAME  ]";
constexpr std::string_view IdKey = "[ID    ]";
constexpr std::string_view PcNameKey = "[PCNAME]";
constexpr std::string_view IpKey = "[IPADD ]";
constexpr std::int32_t MaxSeat = 300;
}  // namespace

bool ValidOwnSeat(std::int32_t seat, std::optional<std::int32_t> seatCount) {
    // -1 is accepted before the range test, which would reject it; -2 and 0 fall through to the
    // range test and fail.
    if (seat == -1) return true;
    if (seat < 1 || seat > MaxSeat) return false;
    // Example: seat 120 with seatCount 100 fails, while seat 120 with nullopt passes.
    return !seatCount || seat <= *seatCount;
}

std::optional<std::int16_t> ReadIdentityLines(Identity& identity, const std::vector<std::string>& lines) {
    std::optional<std::int16_t> id;
    for (const std::string& line : lines) {
        const std::string key = helpers::KeyOfLine(line);
        if (key == NameKey) {
            identity.OwnName = helpers::ValueOfLine(line);
        } else if (key == IdKey) {
            // A later [ID    ] line that converts replaces an earlier one; a line that does not
            // convert leaves the earlier value in id.
            if (auto v = helpers::KeyValueInteger(helpers::ValueOfLine(line))) id = *v;
        } else if (key == PcNameKey) {
            identity.OwnPcName = helpers::ValueOfLine(line);
        } else if (key == IpKey) {
            identity.OwnIpAddress = helpers::ValueOfLine(line);
        }
    }
    return id;
}

std::optional<std::int16_t> ReadIdentityFile(Identity& identity, std::string_view programFolder) {
    return ReadIdentityLines(identity, helpers::ReadLinesQuietly(records::FileIn(programFolder, IdentityFile)));
}

std::vector<std::string> IdentityFileLines(const Identity& identity) {
    // OwnSeat is written as a plain decimal, so an identity never given a seat writes -2.
    return {helpers::KeyLine(NameKey, identity.OwnName), helpers::KeyLine(IdKey, std::to_string(identity.OwnSeat)),
            helpers::KeyLine(PcNameKey, identity.OwnPcName), helpers::KeyLine(IpKey, identity.OwnIpAddress)};
}

SaveResult WriteIdentityFile(std::string_view programFolder, const Identity& identity) {
    return WriteLinesWhole(records::FileIn(programFolder, IdentityFile), IdentityFileLines(identity));
}

}  // namespace client
