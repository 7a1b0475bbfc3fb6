#include "forms/detail/contrast.h"

#include "forms/detail/qt.h"

namespace forms::detail {

namespace {
std::optional<Contrast> look;
}  // namespace

const std::optional<Contrast>& HighContrast() { return look; }
void SetHighContrast(std::optional<Contrast> contrast) { look = std::move(contrast); }

QColor BackgroundOf(TColor designed) { return look ? look->window : ToQColor(designed); }
QColor TextOf(TColor designed) { return look ? look->text : ToQColor(designed); }

QColor PanelOf(const QColor& designed) {
    if (!look) return designed;
    return designed == ToQColor(clRed) ? look->text : look->window;
}

}  // namespace forms::detail
