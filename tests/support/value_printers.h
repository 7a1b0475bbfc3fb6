#pragma once

// How failures show the form layer's values: as a reader writes them, not as the bytes gtest
// prints for a type it does not know. Plain C++, for the rules tests too.

#include <ostream>

#include "forms/values.h"

namespace forms {

inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "{left " << r.Left << ", top " << r.Top << ", width " << r.Width << ", height "
        << r.Height << "}";
}

inline void PrintTo(const TColor& c, std::ostream* os) {
    *os << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

inline void PrintTo(const TFont& f, std::ostream* os) {
    *os << "{\"" << f.Name << "\", height " << f.Height << (f.Bold ? ", bold, " : ", ");
    PrintTo(f.Color, os);
    *os << "}";
}

}  // namespace forms
