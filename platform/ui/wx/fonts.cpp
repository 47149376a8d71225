#include "platform/ui/wx/fonts.h"

#include <wx/fontenum.h>

#include <map>

namespace ui::wx {

namespace {

struct StandIn {
    std::string_view face, standIn;
};

// Full-width "ＭＳ" and the full-width "Ｐ", as the forms store the names.
constexpr StandIn kStandIns[] = {
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
};

bool SystemHasFace(const std::string& face) {
    // Enumerating the faces is slow; a program asks about a handful of names, many times.
    static std::map<std::string, bool> known;
    auto it = known.find(face);
    if (it != known.end()) return it->second;
    bool has = wxFontEnumerator::IsValidFacename(wxString::FromUTF8(face));
    known.emplace(face, has);
    return has;
}

}  // namespace

std::string_view StandInFace(std::string_view face) {
    for (const StandIn& s : kStandIns)
        if (s.face == face) return s.standIn;
    return {};
}

std::string DisplayFace(std::string_view face) {
    std::string name(face);
    if (name.empty()) return name;
    std::string_view standIn = StandInFace(face);
    if (standIn.empty() || SystemHasFace(name)) return name;
    return std::string(standIn);
}

}  // namespace ui::wx
