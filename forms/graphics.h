#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "forms/values.h"

class QImage;

namespace forms {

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
