// The JPEG decoder against arbitrary bytes: it returns a null image or a plausible RGB32 one,
// never crashes, exits or prints. libFuzzer itself reports a crash, an exit and an allocation
// over its -malloc_limit_mb; a Qt message (QImage out of memory, say) ends the run here.

#include <QImage>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "forms/detail/jpeg_decode.h"

namespace {
void NoMessages(QtMsgType, const QMessageLogContext&, const QString& text) {
    std::fprintf(stderr, "the decoder made Qt print: %s\n", qPrintable(text));
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(NoMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace forms::detail;
    const QImage image = DecodeJpeg({data, size});
    if (image.isNull()) return 0;
    const bool plausible = image.format() == QImage::Format_RGB32 && image.width() > 0 &&
                           image.height() > 0 && image.width() <= kMaxJpegSide &&
                           image.height() <= kMaxJpegSide &&
                           static_cast<long long>(image.width()) * image.height() <= kMaxJpegPixels;
    if (!plausible) {
        std::fprintf(stderr, "implausible picture: %dx%d, format %d\n", image.width(),
                     image.height(), static_cast<int>(image.format()));
        std::abort();
    }
    return 0;
}
