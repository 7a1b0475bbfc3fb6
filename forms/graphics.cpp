#include "forms/graphics.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <QImage>

namespace forms {

TGraphic::TGraphic() = default;

TGraphic::TGraphic(const TGraphic& other)
    : image_(other.image_ ? std::make_unique<QImage>(*other.image_) : nullptr),
      deferred_(other.deferred_) {}

TGraphic& TGraphic::operator=(const TGraphic& other) {
    if (this != &other) {
        image_ = other.image_ ? std::make_unique<QImage>(*other.image_) : nullptr;
        deferred_ = other.deferred_;
    }
    return *this;
}

TGraphic::~TGraphic() = default;

bool TGraphic::Empty() const {
    Resolve();
    return !image_;
}
int TGraphic::Width() const {
    Resolve();
    return image_ ? image_->width() : 0;
}
int TGraphic::Height() const {
    Resolve();
    return image_ ? image_->height() : 0;
}

void TGraphic::Resolve() const {
    if (!deferred_) return;
    const QImage made = std::exchange(deferred_, nullptr)();
    image_ = made.isNull() ? nullptr : std::make_unique<QImage>(made);
}

const QImage& TGraphic::Image() const {
    Resolve();
    static const QImage kNone;
    return image_ ? *image_ : kNone;
}

// Made on first use (Empty(), the size or the image), which keeps only a real picture.
void TGraphic::SetDeferred(std::function<QImage()> make) {
    image_.reset();
    deferred_ = std::move(make);
}

void TGraphic::SetImage(const QImage& image) {
    deferred_ = nullptr;
    if (image.isNull()) {
        image_.reset();
    } else {
        image_ = std::make_unique<QImage>(image);
    }
}

namespace {
// '0'-'9', 'a'-'f' to 0-15; anything else to -1.
int PaletteIndex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

void TBitmap::LoadFromRows(std::span<const TColor> palette,
                           std::span<const std::string_view> rows) {
    // Rows should be of one length; a short one is padded with black rather than refused, so
    // that a slip in a drawing shows up in the picture instead of blanking it.
    std::size_t width = 0;
    for (std::string_view row : rows) width = std::max(width, row.size());
    QImage image(static_cast<int>(width), static_cast<int>(rows.size()), QImage::Format_RGB32);
    if (image.isNull()) {
        SetImage(image);
        return;
    }
    image.fill(qRgb(clBlack.r, clBlack.g, clBlack.b));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const int i = PaletteIndex(rows[y][x]);
            if (i < 0 || static_cast<std::size_t>(i) >= palette.size()) continue;  // stays black
            line[x] = qRgb(palette[i].r, palette[i].g, palette[i].b);
        }
    }
    SetImage(image);
}

}  // namespace forms
