#pragma once

// Fitting windows to the screen they open on, before they are first shown.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <utility>
#include <vector>

class QWidget;

namespace forms::detail {

class FormWindow;

// The rectangle a window of `outer` bounds (frame included) takes in `area`: moved in as far as
// it lies outside, then shrunk where it is still larger.
QRect FitInto(QRect outer, const QRect& area);

// Fits a top-level window, of the notional `frame`, into the available area of its screen.
void FitToScreen(QWidget* window, const QMargins& frame);

// The frame the window manager draws around the program's windows, as it drew it around one
// already shown; `notional` while none is.
QMargins ManagersFrame(const QWidget* window, const QMargins& notional);

// Sets the outer top-left corner of a window about to be shown, the window manager's frame
// included, whatever size that frame turns out to be.
void PlaceFrame(QWidget* window, QPoint at);

// Which scroll bars, across and down, a client area shows onto a surface of `extent`.
std::pair<bool, bool> ScrollBarsFor(QSize extent, QSize client);

// The view a window shrunk to fit the screen opens with. On an axis its design does not scroll,
// it opens at the designed position (its top, its left), not scrolled to the control that has
// the focus, and shows the first open question whole where it fits; `focus_chain` is the
// window's tab order. On an axis the design scrolls, the designed view stands.
void OpenFitted(FormWindow* window, QSize designed, QPoint initial,
                const std::vector<QWidget*>& focus_chain);

// The menu bar as tall as its font needs, never lower than the designed bar; the window grows
// with it so that its client area keeps its size.
void FitMenuBar(FormWindow* window);

}  // namespace forms::detail
