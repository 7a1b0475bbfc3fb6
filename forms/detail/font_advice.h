#pragma once

// What a user is told of a designed face the program cannot draw with, in the words of the
// platform's way of installing it.

#include <QString>

#include <span>
#include <string>
#include <string_view>

namespace forms::detail {

struct MissingFont {
    std::string_view family;
    std::string_view package;  // Debian's
};

// The line on standard error for a face that is not installed.
std::string MissingFontLine(std::string_view program, const MissingFont& font);

// The line for a face that is installed, but not where the program takes it from.
std::string MisplacedFontLine(std::string_view program, std::string_view family);

// The box's text, naming every face missing, and how to get them.
QString MissingFontsMessage(std::span<const MissingFont> fonts);

}  // namespace forms::detail
