// Apart from the other graphics, so that only the programs with a photograph link the decoder
// and libjpeg.

#include <memory>
#include <vector>

#include "forms/detail/jpeg_decode.h"
#include "forms/graphics.h"

namespace forms {

void TJPEGImage::LoadFromMemory(std::span<const unsigned char> bytes) {
    auto data = std::make_shared<const std::vector<unsigned char>>(bytes.begin(), bytes.end());
    SetDeferred([data] { return detail::DecodeJpeg(*data); });
}

}  // namespace forms
