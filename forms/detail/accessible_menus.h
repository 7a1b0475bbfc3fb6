#pragma once

class QAccessibleInterface;
class QObject;

namespace forms::detail {

// What screen readers learn of a menu bar, a drop-down or a menu item; null for anything else.
QAccessibleInterface* MenuInterface(QObject* object);

}  // namespace forms::detail
