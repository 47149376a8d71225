#pragma once
// Small conversions between the runtime's UTF-8 texts and wxWidgets' strings.
#include <wx/string.h>

#include <string>
#include <string_view>

namespace ui::wx {

inline wxString Wx(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }
inline std::string Utf8(const wxString& s) {
    wxScopedCharBuffer b = s.utf8_str();
    return std::string(b.data(), b.length());
}

}  // namespace ui::wx
