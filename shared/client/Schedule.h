#pragma once
// What the client programs hand the schedule program when they start it.
#include <string>
#include <string_view>

namespace client {

// The name given after " /IDXNAME=": the name without "/" and double quotes, which would end the
// switch's value or the argument early.
std::string IdxNameValue(std::string_view name);

}  // namespace client
