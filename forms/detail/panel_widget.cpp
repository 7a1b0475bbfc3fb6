#include "forms/detail/panel_widget.h"

#include <QPainter>

#include "forms/detail/qt.h"

namespace forms::detail {

PanelWidget::PanelWidget(QWidget* parent) : QFrame(parent), color(ToQColor(clBtnFace)) {
    setFocusPolicy(Qt::NoFocus);
    // It fills its whole rectangle, so what lies beneath it need not be drawn at all: a covered
    // photograph is not painted (nor decoded) before the first frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {
void DrawBevel(QPainter& p, QRect& r, TBevelCut cut) {
    if (cut == TBevelCut::bvNone) return;
    const QColor light = ToQColor(clBtnHighlight);
    const QColor dark = ToQColor(clBtnShadow);
    const QColor top_left = cut == TBevelCut::bvRaised ? light : dark;
    const QColor bottom_right = cut == TBevelCut::bvRaised ? dark : light;
    p.setPen(top_left);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottom_right);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
}
}  // namespace

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color);
    QRect r = rect();
    DrawBevel(p, r, outer);
    DrawBevel(p, r, inner);
    if (!caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, caption);
    }
}

}  // namespace forms::detail
