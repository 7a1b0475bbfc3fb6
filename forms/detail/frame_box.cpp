#include "forms/detail/frame_box.h"

#include <QPainter>
#include <QRadioButton>

#include "forms/detail/contrast.h"
#include "forms/detail/qt.h"

namespace forms::detail {

FrameBox::FrameBox(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
}

int FrameBox::CaptionStrip() const { return fontMetrics().height(); }

QWidget* FrameBox::TabStop() {
    for (auto* option : findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (!option->isHidden() && (option->focusPolicy() & Qt::TabFocus)) return option;
    }
    return this;
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int y = CaptionStrip() / 2;
    const QRect r(0, y, width() - 2, height() - y - 2);
    if (const auto& look = HighContrast()) {
        p.setPen(look->text);
        p.drawRect(r);
        return;
    }
    p.setPen(ToQColor(clBtnShadow));
    p.drawRect(r);
    p.setPen(ToQColor(clBtnHighlight));
    p.drawRect(r.translated(1, 1));
}

}  // namespace forms::detail
