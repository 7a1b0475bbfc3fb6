#include "forms/detail/jpeg_decode.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <utility>

#include <jpeglib.h>

#if !defined(JCS_ALPHA_EXTENSIONS)
#error "libjpeg-turbo is needed: it writes Format_RGB32 pixels directly"
#endif

namespace forms::detail {

namespace {

// No complete JPEG is this short: its quantisation table alone takes more.
constexpr std::size_t kMinJpegBytes = 64;

// Format_RGB32 is 0xffRRGGBB in native byte order; libjpeg-turbo names that byte order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_ARGB;
#endif

struct ErrorManager {
    jpeg_error_mgr pub;  // first, so libjpeg's pointer to it also points to the whole
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// A warning (level < 0) means damaged data that libjpeg would paper over with grey blocks; we
// refuse the picture instead. A built-in picture is fixed at build time, so a null result is
// caught by the tests, whereas a half-grey photograph would reach the pupils looking like a bug.
void OnMessage(j_common_ptr cinfo, int level) {
    if (level < 0) JumpOut(cinfo);
}

void Silence(j_common_ptr) {}

bool IsPlausibleSize(JDIMENSION width, JDIMENSION height) {
    return width > 0 && height > 0 && width <= kMaxJpegSide && height <= kMaxJpegSide &&
           static_cast<long long>(width) * height <= kMaxJpegPixels;
}

// CMYK JPEGs come from Adobe software, which stores the inks inverted (255 = no ink).
void CmykToRgb32(unsigned char* row, JDIMENSION width) {
    auto* out = reinterpret_cast<QRgb*>(row);
    for (JDIMENSION x = 0; x < width; ++x) {
        const unsigned char* p = row + 4 * std::size_t{x};
        const unsigned k = p[3];
        const auto ink = [k](unsigned v) { return static_cast<int>((v * k + 127) / 255); };
        out[x] = qRgb(ink(p[0]), ink(p[1]), ink(p[2]));
    }
}

// ReadImage and DecodeInto hold every libjpeg call. An error longjmps out of libjpeg back into
// DecodeInto, skipping destructors, so neither function has a local that needs one.
bool ReadImage(jpeg_decompress_struct* cinfo, QImage* out) {
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return false;
    // Checked before jpeg_start_decompress, which allocates for the whole width.
    if (!IsPlausibleSize(cinfo->image_width, cinfo->image_height)) return false;
    bool cmyk = false;
    switch (cinfo->jpeg_color_space) {
        case JCS_GRAYSCALE:
        case JCS_YCbCr:
        case JCS_RGB:
            cinfo->out_color_space = kRgb32Space;
            break;
        case JCS_CMYK:
        case JCS_YCCK:
            cinfo->out_color_space = JCS_CMYK;  // libjpeg has no CMYK to RGB conversion
            cmyk = true;
            break;
        default:
            return false;
    }
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != 4) return false;

    *out = QImage(static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height),
                  QImage::Format_RGB32);
    if (out->isNull()) return false;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(cinfo->output_scanline));
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) return false;
        if (cmyk) CmykToRgb32(row, cinfo->output_width);
    }
    // Reads on to the end marker, so that data missing after the last row is noticed too.
    jpeg_finish_decompress(cinfo);
    return true;
}

bool DecodeInto(const unsigned char* data, unsigned long size, QImage* out) {
    jpeg_decompress_struct cinfo{};  // zeroed, so destroying it before creation is harmless
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = JumpOut;  // the default calls exit()
    err.pub.emit_message = OnMessage;
    err.pub.output_message = Silence;
    if (setjmp(err.jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    const bool ok = ReadImage(&cinfo, out);
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

}  // namespace

QImage DecodeJpeg(std::span<const unsigned char> bytes) {
    if (bytes.size() < kMinJpegBytes || !std::in_range<unsigned long>(bytes.size())) return {};
    QImage image;
    if (!DecodeInto(bytes.data(), static_cast<unsigned long>(bytes.size()), &image)) return {};
    return image;
}

}  // namespace forms::detail
