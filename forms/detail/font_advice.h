#pragma once

// What a user is told of a designed face the program cannot draw with, in the words of the
// platform's way of installing it.

#include <QString>

#include <span>
#include <string>
#include <string_view>

#include "forms/detail/font_config.h"

namespace forms::detail {

struct FontTrouble {
    std::string_view family;
    std::string_view package;  // Debian's
    FaceFault fault;
    std::string path;  // the file, or for kFolderUnreadable its folder; empty where missing
};

// The line on standard error for a face that cannot be drawn (fonts.cpp).
std::string FontTroubleLine(std::string_view program, const FontTrouble& trouble);

// Where this platform's face comes from, in that line: what a missing face lacks, and what a
// damaged file belongs to (empty where nothing is named).
std::string AbsentFaceWords(const FontTrouble& trouble);
std::string FaceOrigin(const FontTrouble& trouble);

// The line for a face that is installed, but not where the program takes it from.
std::string MisplacedFontLine(std::string_view program, std::string_view family);

// The box's text, naming every face that cannot be drawn, and how to mend it.
QString FontTroublesMessage(std::span<const FontTrouble> troubles);

// The box's part on faces that are there but cannot be drawn, naming a face's package where it
// has one (fonts.cpp).
QString UnreadableFontsMessage(std::span<const FontTrouble> troubles);

}  // namespace forms::detail
