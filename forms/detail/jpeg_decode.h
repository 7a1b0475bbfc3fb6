#pragma once

#include <span>

#include <QImage>

namespace forms::detail {

// Largest picture a program may embed; anything beyond is treated as damage, not as a picture.
inline constexpr int kMaxJpegSide = 4096;
inline constexpr long long kMaxJpegPixels = 16'000'000;

// Decodes a baseline or progressive JPEG (colour, grayscale or CMYK) to Format_RGB32. Returns a
// null image for anything damaged, implausibly large or unsupported; prints nothing.
QImage DecodeJpeg(std::span<const unsigned char> bytes);

}  // namespace forms::detail
