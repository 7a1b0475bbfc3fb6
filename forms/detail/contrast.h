#pragma once

// The high-contrast look, taken where the desktop asks for it: every window drawn by role in two
// colours, text on window, and nothing between them that a pupil with low vision must make out.

#include <QColor>

#include <optional>

#include "forms/values.h"

namespace forms::detail {

struct Contrast {
    QColor window;
    QColor text;
};

// Black on white, and its inverse for a desktop that asks for light text on dark.
inline const Contrast kHighContrast{QColor(255, 255, 255), QColor(0, 0, 0)};
inline const Contrast kHighContrastInverse{QColor(0, 0, 0), QColor(255, 255, 255)};

// What the desktop asks for; nothing when it does not ask for high contrast. Read once at start
// (desktop_contrast.cpp, one file a platform).
std::optional<Contrast> DesktopContrast();

// The look of the windows built from now on: the designed one when empty. Set at start from
// the desktop's; the application's palette follows (application.cpp).
const std::optional<Contrast>& HighContrast();
void UseLook(std::optional<Contrast> look);
void SetHighContrast(std::optional<Contrast> look);  // the colours alone, for UseLook
// Whether a look was set: the desktop is asked once a process, however often the toolkit starts.
bool LookChosen();

// A designed colour as drawn in the current look: a background turns into the window's colour,
// a text or line into the text colour.
QColor BackgroundOf(TColor designed);
QColor TextOf(TColor designed);
// A designed panel colour: a tile marked red turns into the text colour, as a selection does.
QColor PanelOf(const QColor& designed);

}  // namespace forms::detail
