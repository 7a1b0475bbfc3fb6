/*
 * Gives gtest readable forms of Qt values through PrintTo overloads, found by argument-dependent
 * lookup, so they stand in the global namespace beside Qt's types. A colour's alpha is left out:
 * two colours differing only there print alike.
 */
#pragma once

// How failures show Qt's values: positions, sizes, colours, and text as text.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

#include "support/value_printers.h"

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "{left " << r.x() << ", top " << r.y() << ", width " << r.width() << ", height "
        << r.height() << "}";
}
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << "\"" << s.toStdString() << "\""; }
