/*
 * Paints a filled rectangle, an outer then an inner bevel and a centred caption from plain fields;
 * setting one schedules no repaint.
 */
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include "forms/graphics.h"

namespace forms::detail {

class PanelWidget : public QFrame {
public:
    explicit PanelWidget(QWidget* parent);

    QString caption;
    QColor color;
    TBevelCut inner = TBevelCut::bvNone;
    TBevelCut outer = TBevelCut::bvRaised;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace forms::detail
