#pragma once

// The icon a program was installed with, the one its menu entry or shortcut shows, so that a
// task bar tells the programs apart; null where there is none (a build run from its folder).
// One file a platform.

#include <QIcon>

namespace forms::detail {

QIcon InstalledIcon();

}  // namespace forms::detail
