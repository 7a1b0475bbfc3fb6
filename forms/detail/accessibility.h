#pragma once

namespace forms::detail {

// Gives the layer's widgets what screen readers learn of them.
void InstallAccessibility();

}  // namespace forms::detail
