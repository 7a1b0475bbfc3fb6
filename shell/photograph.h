#pragma once

#include <span>

namespace shell {

// The photograph built into a picture quiz (generated from the program's JPEG at build time).
std::span<const unsigned char> Photograph();

}  // namespace shell
