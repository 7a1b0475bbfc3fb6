#include "forms/detail/panel_widget.h"

#include <QPainter>

#include "forms/detail/contrast.h"
#include "forms/detail/qt.h"

namespace forms::detail {

PanelWidget::PanelWidget(QWidget* parent) : QFrame(parent), color(ToQColor(clBtnFace)) {
    setFocusPolicy(Qt::NoFocus);
    // It fills its whole rectangle, so what lies beneath it need not be drawn at all: a covered
    // photograph is not painted (nor decoded) before the first frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

namespace {
void DrawBevel(QPainter& p, QRect& r, TBevelCut cut, const QColor& face) {
    if (cut == TBevelCut::bvNone) return;
    QColor light = ToQColor(clBtnHighlight);
    QColor dark = ToQColor(clBtnShadow);
    // In high contrast a frame is a line in the colour that stands out from the face.
    if (const auto& look = HighContrast())
        light = dark = face == look->text ? look->window : look->text;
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
    const QColor face = PanelOf(color);
    p.fillRect(rect(), face);
    QRect r = rect();
    DrawBevel(p, r, outer, face);
    DrawBevel(p, r, inner, face);
    if (!caption.isEmpty()) {
        const auto& look = HighContrast();
        p.setPen(look && face == look->text ? look->window : palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, caption);
    }
}

}  // namespace forms::detail
