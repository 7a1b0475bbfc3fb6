// Apart from the other graphics, so that only the programs with a photograph link the decoder
// and libjpeg.

#include "forms/detail/jpeg_decode.h"
#include "forms/graphics.h"

namespace forms {

void TJPEGImage::LoadFromMemory(std::span<const unsigned char> bytes) {
    SetImage(detail::DecodeJpeg(bytes));
}

}  // namespace forms
