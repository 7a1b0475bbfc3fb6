#pragma once

// The window frame the layouts were designed against. Outer sizes in the designs include these,
// so every client area is derived from them here, whatever frame the window manager draws.
namespace forms::metrics {

inline constexpr int kSizeableBorder = 4;  // each side of a sizeable frame
inline constexpr int kDialogBorder = 3;    // each side of a dialog frame
inline constexpr int kCaptionHeight = 19;
inline constexpr int kMenuBarHeight = 19;
inline constexpr int kScrollBarWidth = 16;
inline constexpr int kScrollIncrement = 8;
// Added to a tab's caption width, as narrow as on the designs' platform, so their tabs fit.
inline constexpr int kTabPadding = 8;
// The width of the keyboard focus mark on every control that takes the focus.
inline constexpr int kFocusMarkWidth = 2;

}  // namespace forms::metrics
