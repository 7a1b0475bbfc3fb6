#pragma once

#include "forms/graphics.h"

namespace shell {

// The emblem of every program: the window icon and the About box's picture, 32 x 32 in 16 colours.
const forms::TBitmap& ApplicationIcon();

}  // namespace shell
