#include <array>
#include <utility>

#include "forms/detail/qt.h"

namespace forms::detail {

namespace {
// Liberation Serif has the metrics of Times New Roman. For the bitmap MS Sans Serif no free font
// is metric-compatible; Liberation Sans (Arial's metrics) comes closest at 11 px among the free
// fonts, and being in the same package as the serif keeps the run-time dependency to one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kFontMap{{
    {"Times New Roman", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
}};
}  // namespace

QString MapFontFamily(std::string_view name) {
    for (const auto& [designed, free] : kFontMap) {
        if (designed == name) return ToQString(free);
    }
    return ToQString(name);
}

QFont ToQFont(const TFont& font) {
    QFont q;
    q.setFamilies({MapFontFamily(font.Name)});
    q.setStyleHint(font.Name == "Times New Roman" ? QFont::Serif : QFont::SansSerif);
    q.setPixelSize(font.Height);
    q.setBold(font.Bold);
    // Hinted to whole pixels, as the designs were measured, so texts keep their designed widths.
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

}  // namespace forms::detail
