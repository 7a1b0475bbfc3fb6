/*
 * Checks that TJPEGImage and TBitmap turn encoded bytes and rows of digits into RGB32 pictures, or
 * into an empty picture when the input cannot be accepted. JPEG input is made in memory: Blocks
 * gives the colour of each pixel, Encode compresses the pixels in a chosen colour space, and Load
 * hands the bytes to a fresh TJPEGImage. The damage tests start from such bytes and cut, pad,
 * patch or replace them, after checking that the undamaged ones load. The bitmap tests pass a
 * palette with rows of digits and compare the pixels with expected letters. The tests share only
 * constants, so they may run in any order.
 */
#include "forms/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include <jpeglib.h>

#include "forms/detail/jpeg_decode.h"

namespace forms {
namespace {

using Bytes = std::vector<unsigned char>;

// A default Encoding gives a baseline YCbCr file. The space describes the file only; Encode
// derives from it the kind of samples it feeds to libjpeg.
struct Encoding {
    J_COLOR_SPACE space = JCS_YCbCr;  // as stored in the file
    bool progressive = false;
};

// CMYK as Adobe software stores it, inverted (255 = no ink), the reading the decoder assumes.
void ToInvertedCmyk(QRgb c, unsigned char* out) {
    // k is the brightest channel, and the others are scaled up by it so that ink * k / 255 gives
    // the colour back. For (200, 100, 50), k is 200 and the inks are 255, (25500 + 100) / 200 =
    // 128 and (12750 + 100) / 200 = 64; then 128 * 200 / 255 is 100 again.
    const int k = std::max({qRed(c), qGreen(c), qBlue(c)});
    const auto ink = [k](int v) {
        // Adding k / 2 rounds to the nearest value instead of down. Black has k = 0 and would
        // divide by zero, so its inks are 0, which changes nothing since they are multiplied by k.
        return static_cast<unsigned char>(k ? (v * 255 + k / 2) / k : 0);
    };
    out[0] = ink(qRed(c));
    out[1] = ink(qGreen(c));
    out[2] = ink(qBlue(c));
    out[3] = static_cast<unsigned char>(k);
}

// Test pictures are encoded here, so that each case states what it holds. libjpeg's default
// error handler exits on an error, which in this helper can only be a fault of the test.
Bytes Encode(int width, int height, const std::function<QRgb(int, int)>& pixel, Encoding how = {}) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error manager has to be in place before jpeg_create_compress, which can already report
    // an error through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output and may move it as it grows, so buffer and size are final only
    // after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    // YCCK files are fed CMYK samples and YCbCr files RGB ones, and libjpeg converts between them;
    // the other spaces are stored as they are fed.
    switch (how.space) {
        case JCS_GRAYSCALE:
            cinfo.input_components = 1;
            cinfo.in_color_space = JCS_GRAYSCALE;
            break;
        case JCS_CMYK:
        case JCS_YCCK:
            cinfo.input_components = 4;
            cinfo.in_color_space = JCS_CMYK;
            break;
        default:
            cinfo.input_components = 3;
            cinfo.in_color_space = JCS_RGB;
            break;
    }
    // The order matters: jpeg_set_defaults reads the input colour space and picks a file colour
    // space from it, which jpeg_set_colorspace then replaces. The other way round, the RGB case
    // would be stored as YCbCr and would no longer test a file without the transform.
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, how.space);
    jpeg_set_quality(&cinfo, 95, TRUE);
    // The scan script depends on the number of components and the file's colour space, so it is
    // made after both are settled.
    if (how.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    Bytes row(static_cast<std::size_t>(width) * static_cast<std::size_t>(cinfo.input_components));
    // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own. Every
    // row must be written, because jpeg_finish_compress treats missing rows as an error.
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < width; ++x) {
            const QRgb c = pixel(x, y);
            unsigned char* p = row.data() + static_cast<std::size_t>(x) *
                                                static_cast<std::size_t>(cinfo.input_components);
            if (cinfo.input_components == 1) {
                p[0] = static_cast<unsigned char>(qGray(c));
            } else if (cinfo.input_components == 4) {
                ToInvertedCmyk(c, p);
            } else {
                p[0] = static_cast<unsigned char>(qRed(c));
                p[1] = static_cast<unsigned char>(qGreen(c));
                p[2] = static_cast<unsigned char>(qBlue(c));
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not release the memory destination's buffer. It came from
    // malloc, so it is copied here and then released with free.
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// Eight solid blocks, four across and two down, so that each centre has a known colour.
constexpr QRgb kBlockColours[] = {
    qRgb(255, 0, 0),     qRgb(0, 160, 0), qRgb(30, 60, 220), qRgb(200, 100, 50),
    qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(255, 255, 0), qRgb(166, 202, 240),
};

// The column is x * 4 / width and the row y * 2 / height, both rounded down, so any x below width
// and y below height stay inside the eight colours. At 128 by 64, pixel (70, 40) is column 2 of
// row 1, index 6, yellow. The sizes are captured by value because the returned function outlives
// the call.
std::function<QRgb(int, int)> Blocks(int width, int height) {
    return [width, height](int x, int y) {
        return kBlockColours[x * 4 / width + 4 * (y * 2 / height)];
    };
}

// At this size each block is 32 pixels square, a multiple of the 8 and 16 pixel units JPEG works
// in, so no unit mixes two colours.
Bytes ColourBlocks(Encoding how = {}) { return Encode(128, 64, Blocks(128, 64), how); }

// A failed load is not reported here; the caller learns of it from Empty().
TJPEGImage Load(const Bytes& bytes) {
    TJPEGImage picture;
    picture.LoadFromMemory(bytes);
    return picture;
}

struct DecodeCase {
    const char* name;
    int width, height;
    Encoding how;
};

// GoogleTest finds this overload through the parameter's namespace and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class JpegDecodes : public testing::TestWithParam<DecodeCase> {};

// Size and format are asserted before any pixel is read, since the sample points and the raw line
// access below depend on them.
TEST_P(JpegDecodes, SizeAndColoursOfTheSource) {
    const DecodeCase& c = GetParam();
    const auto source = Blocks(c.width, c.height);
    const TJPEGImage picture = Load(Encode(c.width, c.height, source, c.how));
    ASSERT_FALSE(picture.Empty());
    const QImage& image = picture.Image();
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    ASSERT_EQ(picture.Width(), c.width);
    ASSERT_EQ(picture.Height(), c.height);
    ASSERT_EQ(image.size(), QSize(c.width, c.height));

    const bool gray = c.how.space == JCS_GRAYSCALE;
    for (int by = 0; by < 2; ++by) {
        for (int bx = 0; bx < 4; ++bx) {
            // The centre of block bx is (2 * bx + 1) eighths across and that of by (2 * by + 1)
            // quarters down. For 133 by 37 the last block is sampled at (116, 27), far from its
            // edges. For a single pixel all eight points fall on (0, 0), and since the wanted
            // colour is read from the source at the same point, the check still holds.
            const int x = (2 * bx + 1) * c.width / 8, y = (2 * by + 1) * c.height / 4;
            QRgb want = source(x, y);
            // A grayscale file keeps only the brightness, so the wanted colour is reduced with the
            // same qGray that Encode used.
            if (gray) want = qRgb(qGray(want), qGray(want), qGray(want));
            const QRgb got = image.pixel(x, y);
            SCOPED_TRACE(testing::Message() << "pixel (" << x << ", " << y << ") got " << std::hex
                                            << got << " want " << want);
            // JPEG is lossy even at quality 95, and the CMYK route rounds once more, so exact
            // equality cannot be asked for.
            EXPECT_NEAR(qRed(got), qRed(want), 8);
            EXPECT_NEAR(qGreen(got), qGreen(want), 8);
            EXPECT_NEAR(qBlue(got), qBlue(want), 8);
        }
    }
    // RGB32 promises an opaque top byte; painting and conversions rely on it.
    for (int y = 0; y < image.height(); ++y) {
        // The comparisons above look only at red, green and blue, so alpha needs its own pass over
        // the raw lines.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(qAlpha(line[x]), 255) << "at (" << x << ", " << y << ")";
        }
    }
}

// The case name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores, without duplicates. The last two cases sit exactly on the side limit and must load;
// JpegRefusesSize goes one pixel further.
INSTANTIATE_TEST_SUITE_P(
    Graphics, JpegDecodes,
    testing::Values(DecodeCase{"BaselineColour", 128, 64, {}},
                    DecodeCase{"OddSizeOffTheBlockGrid", 133, 37, {}},
                    DecodeCase{"SinglePixel", 1, 1, {}},
                    DecodeCase{"Progressive", 128, 64, {.progressive = true}},
                    DecodeCase{"Grayscale", 128, 64, {.space = JCS_GRAYSCALE}},
                    DecodeCase{"GrayscaleProgressive", 128, 64, {JCS_GRAYSCALE, true}},
                    DecodeCase{"RgbWithoutTransform", 128, 64, {.space = JCS_RGB}},
                    DecodeCase{"AdobeCmyk", 128, 64, {.space = JCS_CMYK}},
                    DecodeCase{"AdobeYcck", 128, 64, {.space = JCS_YCCK}},
                    DecodeCase{"WidestAccepted", detail::kMaxJpegSide, 16, {}},
                    DecodeCase{"TallestAccepted", 16, detail::kMaxJpegSide, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
    const char* name;
    int width, height;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class JpegRefusesSize : public testing::TestWithParam<SizeCase> {};

// Well-formed pictures, so that only their size can be the reason for refusal.
TEST_P(JpegRefusesSize, LeavesPictureEmpty) {
    const SizeCase& c = GetParam();
    const TJPEGImage picture =
        Load(Encode(c.width, c.height, [](int, int) { return 0xff808080u; }));
    EXPECT_TRUE(picture.Empty());
    EXPECT_TRUE(picture.Image().isNull());
}

// The first three cases are only 10 pixels across their short side, so their pixel count is far
// below the limit and the long side alone is too much. 4001 by 4000 is 16,004,000 pixels, a single
// column above the largest accepted count.
INSTANTIATE_TEST_SUITE_P(Graphics, JpegRefusesSize,
                         testing::Values(SizeCase{"TooWide", detail::kMaxJpegSide + 1, 10},
                                         SizeCase{"FarTooWide", 5000, 10},
                                         SizeCase{"TooTall", 10, detail::kMaxJpegSide + 1},
                                         SizeCase{"TooManyPixels", 4001, 4000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Graphics, JpegAcceptsMostPixels) {
    // This ties the literal sizes to the limit of 16,000,000. If the limit changes, the test stops
    // here, and the sizes below and in the TooManyPixels case have to change with it.
    ASSERT_EQ(4000LL * 4000, detail::kMaxJpegPixels);
    const TJPEGImage picture = Load(Encode(4000, 4000, [](int, int) { return 0xff808080u; }));
    EXPECT_EQ(picture.Image().size(), QSize(4000, 4000));
}

// Returns the offset of the 0xff byte of the first match. The bytes are searched without following
// segment lengths, so the same pair inside an earlier segment's data would be found first.
std::size_t FindMarker(const Bytes& jpeg, unsigned char marker) {
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xff && jpeg[i + 1] == marker) return i;
    }
    // The failure is recorded but the caller goes on with offset 0, so the test fails even if its
    // later expectations happen to hold.
    ADD_FAILURE() << "no marker " << std::hex << int{marker};
    return 0;
}

// n must not exceed b.size(), or the range runs past the end of the vector.
Bytes Prefix(const Bytes& b, std::size_t n) {
    return Bytes(b.begin(), b.begin() + std::ptrdiff_t(n));
}

// Changes only the size the header claims and leaves the coded data alone. It needs a baseline
// file, as progressive ones open their frame with another marker. Both sizes are two bytes, high
// byte first: 60000 is written as 0xea, 0x60.
Bytes WithFrameSize(Bytes jpeg, int width, int height) {
    const std::size_t sof = FindMarker(jpeg, 0xc0);  // FFC0, length, precision, height, width
    jpeg[sof + 5] = static_cast<unsigned char>(height >> 8);
    jpeg[sof + 6] = static_cast<unsigned char>(height);
    jpeg[sof + 7] = static_cast<unsigned char>(width >> 8);
    jpeg[sof + 8] = static_cast<unsigned char>(width);
    return jpeg;
}

// n is the total length including the prefix, so 4096 with a three-byte prefix adds 4093 random
// bytes; a prefix of n bytes or more comes back unchanged. The C++ standard fixes the output of
// mt19937, so a seed gives the same bytes everywhere.
Bytes RandomBytes(std::size_t n, unsigned seed, Bytes prefix = {}) {
    std::mt19937 rng(seed);
    while (prefix.size() < n) prefix.push_back(static_cast<unsigned char>(rng()));
    return prefix;
}

struct DamageCase {
    const char* name;
    std::function<Bytes(const Bytes& good)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class JpegDamaged : public testing::TestWithParam<DamageCase> {};

TEST_P(JpegDamaged, LeavesPictureEmpty) {
    const Bytes good = ColourBlocks();
    // Without this check, a decoder that refused everything would pass all the damage cases.
    ASSERT_FALSE(Load(good).Empty());
    EXPECT_TRUE(Load(GetParam().damage(good)).Empty());
}

// Fourteen bytes from the scan marker cover the marker itself (2) and the scan header for three
// components (12), so that cut falls just before the first coded byte. The frame sizes 128 by 80
// and 128 by 32 are within the limits and keep the true width, so they have to be refused because
// the claimed rows disagree with the 64 that were coded.
INSTANTIATE_TEST_SUITE_P(
    Graphics, JpegDamaged,
    testing::Values(
        DamageCase{"NoBytes", [](const Bytes&) { return Bytes{}; }},
        DamageCase{"StartMarkerOnly", [](const Bytes& b) { return Prefix(b, 2); }},
        DamageCase{"CutInHeader", [](const Bytes& b) { return Prefix(b, 100); }},
        DamageCase{"CutBeforeScan", [](const Bytes& b) { return Prefix(b, FindMarker(b, 0xda)); }},
        DamageCase{"CutAfterScanHeader",
                   [](const Bytes& b) { return Prefix(b, FindMarker(b, 0xda) + 14); }},
        DamageCase{"CutHalfway", [](const Bytes& b) { return Prefix(b, b.size() / 2); }},
        DamageCase{"CutInLastRow", [](const Bytes& b) { return Prefix(b, b.size() - 40); }},
        DamageCase{"EndMarkerMissing", [](const Bytes& b) { return Prefix(b, b.size() - 2); }},
        DamageCase{"ExtraBytesBeforeEnd",
                   [](const Bytes& b) {
                       Bytes d = b;  // libjpeg decodes this whole, with only a warning
                       d.insert(d.end() - 2, 16, 0x55);
                       return d;
                   }},
        DamageCase{"RandomBytes", [](const Bytes&) { return RandomBytes(4096, 1); }},
        DamageCase{"RandomAfterStartMarker",
                   [](const Bytes&) {
                       return RandomBytes(4096, 2, {0xff, 0xd8, 0xff});
                   }},
        DamageCase{"AllFF", [](const Bytes&) { return Bytes(1000, 0xff); }},
        DamageCase{"PngSignature",
                   [](const Bytes&) {
                       return RandomBytes(200, 3, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
                   }},
        DamageCase{"FrameClaims60000x60000",
                   [](const Bytes& b) { return WithFrameSize(b, 60000, 60000); }},
        DamageCase{"FrameClaims5000x10", [](const Bytes& b) { return WithFrameSize(b, 5000, 10); }},
        DamageCase{"FrameClaimsZeroWidth", [](const Bytes& b) { return WithFrameSize(b, 0, 64); }},
        DamageCase{"FrameClaimsMoreRows", [](const Bytes& b) { return WithFrameSize(b, 128, 80); }},
        DamageCase{"FrameClaimsFewerRows",
                   [](const Bytes& b) { return WithFrameSize(b, 128, 32); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A flipped bit may still give a picture (most of the scan data has no redundancy), but never a
// crash, and never anything but a plausible RGB32 image. Run under a memory checker to matter.
TEST(Graphics, JpegBitFlipsNeverCrash) {
    const std::pair<const char*, Bytes> bases[] = {
        {"baseline", ColourBlocks()},
        {"progressive", ColourBlocks({.progressive = true})},
    };
    for (const auto& [name, good] : bases) {
        for (unsigned seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(testing::Message() << name << ", seed " << seed);
            std::mt19937 rng(seed);  // raw draws: the same flips on every standard library
            Bytes bad = good;
            // One to four flips; two of them may hit the same bit and cancel out, which does no
            // harm as an intact picture is also allowed.
            const unsigned flips = 1 + rng() % 4;
            for (unsigned i = 0; i < flips; ++i) {
                // The position starts at 2 to spare the start marker, without which the flips
                // would hardly test the decoder. The right side of an assignment is evaluated
                // first, so the bit is drawn before the position, and each seed stays
                // reproducible.
                bad[2 + rng() % (bad.size() - 2)] ^= static_cast<unsigned char>(1u << (rng() % 8));
            }
            const TJPEGImage picture = Load(bad);
            if (picture.Empty()) continue;
            EXPECT_EQ(picture.Image().format(), QImage::Format_RGB32);
            EXPECT_LE(picture.Width(), detail::kMaxJpegSide);
            EXPECT_LE(picture.Height(), detail::kMaxJpegSide);
        }
    }
}

TEST(Graphics, JpegFailedLoadClearsEarlierPicture) {
    const Bytes good = ColourBlocks();
    TJPEGImage picture;
    picture.LoadFromMemory(good);
    ASSERT_FALSE(picture.Empty());
    // Half a file must fail and also drop the first picture, so that the object never shows old
    // pixels for new bytes.
    picture.LoadFromMemory(Prefix(good, good.size() / 2));
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Height(), 0);
    EXPECT_TRUE(picture.Image().isNull());
}

// The picture is decoded when first needed, from its own copy of the bytes: the caller's buffer
// may be gone by then, and a copy of the picture decodes alike.
TEST(Graphics, JpegKeepsItsOwnBytesUntilDecoded) {
    TJPEGImage picture;
    {
        Bytes scratch = ColourBlocks();
        picture.LoadFromMemory(scratch);
        // Zeroing the buffer makes a picture that only pointed to it fail for certain; released
        // memory alone might still hold the old bytes.
        std::fill(scratch.begin(), scratch.end(), 0);
    }
    // The copy is taken before anything has asked for the size or pixels, so it is made from a
    // picture still waiting to be decoded.
    const TJPEGImage copy = picture;
    EXPECT_EQ(picture.Width(), 128);
    EXPECT_EQ(picture.Height(), 64);
    EXPECT_EQ(copy.Image(), picture.Image());
}

// Expected pixels are written with letters: K black, W white, R red, B blue.
QRgb Legend(char c) {
    switch (c) {
        case 'W':
            return qRgb(255, 255, 255);
        case 'R':
            return qRgb(255, 0, 0);
        case 'B':
            return qRgb(0, 0, 255);
        default:
            return qRgb(0, 0, 0);
    }
}

// The views refer to string literals, which last for the whole run; a row built at run time would
// leave them dangling.
struct RowsCase {
    const char* name;
    std::vector<TColor> palette;
    std::vector<std::string_view> rows;
    std::vector<std::string_view> want;  // empty: no picture
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class BitmapRows : public testing::TestWithParam<RowsCase> {};

TEST_P(BitmapRows, BuildPixels) {
    const RowsCase& c = GetParam();
    TBitmap bitmap;
    bitmap.LoadFromRows(c.palette, c.rows);
    // Having no rows and having only empty rows both lead here, and neither may leave an image of
    // zero size behind.
    if (c.want.empty()) {
        EXPECT_TRUE(bitmap.Empty());
        EXPECT_TRUE(bitmap.Image().isNull());
        return;
    }
    ASSERT_FALSE(bitmap.Empty());
    const QImage& image = bitmap.Image();
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    ASSERT_EQ(image.size(),
              QSize(static_cast<int>(c.want[0].size()), static_cast<int>(c.want.size())));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_EQ(image.pixel(x, y), Legend(c.want[y][x])) << "at (" << x << ", " << y << ")";
        }
    }
}

const std::vector<TColor> kWhiteRed{clWhite, clRed};

// In kWhiteRed, 0 is white and 1 is red, so "01239f" gives W and R and then black for the indices
// 2, 3, 9 and 15, which the two-colour palette lacks. A short row keeps its own pixels and is
// filled on the right: "0" below "111" becomes WKK.
INSTANTIATE_TEST_SUITE_P(
    Graphics, BitmapRows,
    testing::Values(
        RowsCase{"TwoColours", kWhiteRed, {"010", "101"}, {"WRW", "RWR"}},
        RowsCase{"OneColumn", {clBlue}, {"0", "0", "0"}, {"B", "B", "B"}},
        RowsCase{"BadCharactersBlack", kWhiteRed, {"0x1", " A-", "1?0"}, {"WKR", "KKK", "RKW"}},
        RowsCase{"NonAsciiBytesBlack", kWhiteRed, {"а1"}, {"KKR"}},  // Cyrillic a: two bytes
        RowsCase{"IndexPastPaletteBlack", kWhiteRed, {"01239f"}, {"WRKKKK"}},
        RowsCase{"EmptyPaletteBlack", {}, {"00"}, {"KK"}},
        RowsCase{"ShortRowPaddedBlack", kWhiteRed, {"111", "0"}, {"RRR", "WKK"}},
        RowsCase{"NoRows", kWhiteRed, {}, {}}, RowsCase{"EmptyRows", kWhiteRed, {"", ""}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Graphics, BitmapHexDigitsIndexSixteenColours) {
    std::vector<TColor> palette;
    for (int i = 0; i < 16; ++i) {
        // Each index gets its own colour with channels that mostly differ, so a wrong digit value
        // or swapped channels show up. Digit a, index 10, is (160, 245, 10).
        palette.push_back({static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i),
                           static_cast<std::uint8_t>(i)});
    }
    const std::string_view rows[] = {"0123456789abcdef"};
    TBitmap bitmap;
    bitmap.LoadFromRows(palette, rows);
    ASSERT_EQ(bitmap.Width(), 16);
    for (int i = 0; i < 16; ++i) {
        const TColor& p = palette[static_cast<std::size_t>(i)];
        EXPECT_EQ(bitmap.Image().pixel(i, 0), qRgb(p.r, p.g, p.b)) << "index " << i;
    }
}

TEST(Graphics, CopiesAreIndependent) {
    const std::string_view red[] = {"11"};
    const std::string_view white[] = {"0"};
    TBitmap a;
    a.LoadFromRows(kWhiteRed, red);
    TBitmap b = a;
    EXPECT_EQ(b.Image(), a.Image());
    // The new rows are narrower and of another colour, so pixels or a size still shared with a
    // would show in the two checks that follow.
    b.LoadFromRows(kWhiteRed, white);
    EXPECT_EQ(a.Width(), 2);
    EXPECT_EQ(a.Image().pixel(0, 0), qRgb(255, 0, 0));

    a = TBitmap{};
    EXPECT_TRUE(a.Empty());
    EXPECT_EQ(b.Width(), 1);
    const TBitmap& same = b;
    // This assigns b to itself, which must not release the picture before copying it.
    b = same;
    EXPECT_EQ(b.Width(), 1);
}

}  // namespace
}  // namespace forms
