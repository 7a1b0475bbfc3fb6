#pragma once

// Fitting windows to the screen they open on, before they are first shown.

#include <QMargins>
#include <QRect>

class QWidget;

namespace forms::detail {

class FormWindow;

// The rectangle a window of `outer` bounds (frame included) takes in `area`: moved in as far as
// it lies outside, then shrunk where it is still larger.
QRect FitInto(QRect outer, const QRect& area);

// Fits a top-level window, of the notional `frame`, into the available area of its screen.
void FitToScreen(QWidget* window, const QMargins& frame);

// The menu bar as tall as its font needs, never lower than the designed bar; the window grows
// with it so that its client area keeps its size.
void FitMenuBar(FormWindow* window);

}  // namespace forms::detail
