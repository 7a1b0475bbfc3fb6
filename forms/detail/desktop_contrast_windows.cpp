#include "forms/detail/contrast.h"

// After the layer's headers: its charset names are macros of <wingdi.h>.
#include <windows.h>

// Windows keeps the switch and its colours together: the high-contrast theme the user chose
// (white on black, black on white, or one of their own) gives the window and its text.
namespace forms::detail {

namespace {
QColor FromSystem(int index) {
    const COLORREF c = GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
}  // namespace

std::optional<Contrast> DesktopContrast() {
    HIGHCONTRASTW high{};
    high.cbSize = sizeof high;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof high, &high, 0) ||
        !(high.dwFlags & HCF_HIGHCONTRASTON))
        return std::nullopt;
    return Contrast{FromSystem(COLOR_WINDOW), FromSystem(COLOR_WINDOWTEXT)};
}

}  // namespace forms::detail
