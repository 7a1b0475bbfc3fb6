#include "forms/detail/image_widget.h"

#include <QPainter>

namespace forms::detail {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ImageWidget::paintEvent(QPaintEvent*) {
    if (picture.Empty()) return;
    QPainter p(this);
    // Smooth under a scale factor too; at 1:1 the photograph's pixels are drawn as they are.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch) {
        p.drawImage(rect(), picture.Image());
    } else {
        p.drawImage(QPoint(0, 0), picture.Image());
    }
}

}  // namespace forms::detail
