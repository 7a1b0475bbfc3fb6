/*
 * Keeps one process-wide look and passes designed colours through it: unchanged while none is set,
 * otherwise swapped for its window or text colour.
 */
#include "forms/detail/contrast.h"

#include "forms/detail/qt.h"

namespace forms::detail {

namespace {
std::optional<Contrast> look;
// Kept apart from the look, since an empty look can itself have been set.
bool chosen = false;
}  // namespace

const std::optional<Contrast>& HighContrast() { return look; }
bool LookChosen() { return chosen; }
void SetHighContrast(std::optional<Contrast> contrast) {
    look = std::move(contrast);
    chosen = true;
}

QColor BackgroundOf(TColor designed) { return look ? look->window : ToQColor(designed); }
QColor TextOf(TColor designed) { return look ? look->text : ToQColor(designed); }

QColor PanelOf(const QColor& designed) {
    if (!look) return designed;
    return designed == ToQColor(clRed) ? look->text : look->window;
}

}  // namespace forms::detail
