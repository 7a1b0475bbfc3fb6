#pragma once

// The small values content is written in: bounds, colours, fonts. Plain data, without Qt, so
// that designs and rules can use them without the controls.

#include <cstdint>
#include <string_view>

namespace forms {

// Right and Bottom lie one past the last pixel column and row.
struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr bool operator==(const TRect&) const = default;
};

struct TColor {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const TColor&) const = default;
};

inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clWindowText{0, 0, 0};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clYellow{255, 255, 0};
inline constexpr TColor clSkyBlue{166, 202, 240};
inline constexpr TColor clBtnFace{240, 240, 240};
inline constexpr TColor clBtnHighlight{255, 255, 255};
inline constexpr TColor clBtnShadow{160, 160, 160};
inline constexpr TColor clMenu{240, 240, 240};

// Kept so that content reads like its design; all our text is Unicode, so every character set
// draws Cyrillic alike.
enum class TFontCharset { DEFAULT_CHARSET, RUSSIAN_CHARSET, ANSI_CHARSET };

// Height is the character height in pixels (the em size), not points.
struct TFont {
    std::string_view Name = "MS Sans Serif";
    int Height = 11;
    bool Bold = false;
    TColor Color = clWindowText;
    TFontCharset Charset = TFontCharset::DEFAULT_CHARSET;
    constexpr bool operator==(const TFont&) const = default;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised };

}  // namespace forms
