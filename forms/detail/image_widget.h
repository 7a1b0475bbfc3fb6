#pragma once

#include <QWidget>

#include "forms/graphics.h"

namespace forms::detail {

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent);

    // Made into pixels when first drawn.
    TGraphic picture;
    bool stretch = false;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace forms::detail
