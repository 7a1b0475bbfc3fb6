#pragma once

// What screen readers are told of the menus beyond Qt's own events.

namespace forms::detail {

// Tells screen readers, once the key being handled is done, which menu item is highlighted, if a
// menu is open: Qt's own news of it can be followed by a focus move of its own (to the window's
// control while the bar changes drop-downs) or be missing (back from a submenu).
void TellHighlightedMenuItemLater();

}  // namespace forms::detail
