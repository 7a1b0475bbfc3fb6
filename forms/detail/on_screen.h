#pragma once

// Where widgets stand on the screen: reading order, and what lies hidden behind what.

#include <vector>

class QWidget;

namespace forms::detail {

// Top to bottom, then left to right within a row (tops a few pixels apart); ties keep their order.
void SortOnScreen(std::vector<QWidget*>& widgets);

// Whether a visible widget is hidden behind siblings in front of it: all its option buttons (or,
// without any, the widget itself) lie within one of them.
bool IsCovered(const QWidget* w);

// Whether the widget is where Tab may go now: shown, enabled, uncovered, a tab stop.
bool TakesTabFocus(const QWidget* w);

// Sets "N из M" on every option button of the window, by its place among its siblings, and makes
// the topmost of each group its tab stop.
void PrepareOptions(QWidget* window);

}  // namespace forms::detail
