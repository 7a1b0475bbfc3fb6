#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

class QImage;

namespace forms {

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

// A picture a TImage can show: a decoded photograph or a small bitmap.
class TGraphic {
public:
    TGraphic();
    TGraphic(const TGraphic&);
    TGraphic& operator=(const TGraphic&);
    virtual ~TGraphic();

    bool Empty() const;
    int Width() const;
    int Height() const;
    const QImage& Image() const;

protected:
    void SetImage(const QImage& image);
    // The image is made by `make` when first asked for (its size included), and not before.
    void SetDeferred(std::function<QImage()> make);

private:
    void Resolve() const;

    mutable std::unique_ptr<QImage> image_;
    mutable std::function<QImage()> deferred_;
};

class TJPEGImage : public TGraphic {
public:
    // A damaged or implausibly large image leaves the picture empty; it never ends the program.
    // The bytes are copied; they are decoded when the picture is first needed, so a photograph
    // still covered costs nothing at start-up.
    void LoadFromMemory(std::span<const unsigned char> bytes);
};

// A palette bitmap drawn from rows of palette indices, one character per pixel ('0'-'9', 'a'-'f').
class TBitmap : public TGraphic {
public:
    void LoadFromRows(std::span<const TColor> palette, std::span<const std::string_view> rows);
};

}  // namespace forms
