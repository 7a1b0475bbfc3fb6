#pragma once

// Conversions between the layer's types and Qt's, in one place.

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

#include "forms/graphics.h"

namespace forms::detail {

inline QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string ToStdString(const QString& s) { return s.toStdString(); }
inline QColor ToQColor(TColor c) { return QColor(c.r, c.g, c.b); }

// The designs name Windows fonts; each is mapped once to a free font of near metrics, the
// sans-serif one per character height in pixels.
QFont ToQFont(const TFont& font);

// Names each stand-in the windows use that is not installed, with its package, on standard error,
// and once the windows show, in a box. Fonts are checked as they are first mapped; calling it
// again (after the fonts the toolkit finds have changed) checks the ones not yet checked.
void ReportMissingFonts();

}  // namespace forms::detail
