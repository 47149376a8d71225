#include "shared/client/Schedule.h"

#include "platform/text/strings.h"

namespace client {

std::string IdxNameValue(std::string_view name) { return text::Replace(text::Replace(name, "/", ""), "\"", ""); }

}  // namespace client
