#pragma once

// The process's own font configuration: only the files of the faces the designs are drawn in.

#include <span>
#include <string_view>

typedef struct _FcConfig FcConfig;

namespace forms::detail {

struct FontFile {
    std::string_view family;
    std::string_view path;
};

// The files of every designed face (fonts.cpp maps the designs' fonts to these families), where
// their Debian packages put them.
std::span<const FontFile> DesignedFontFiles();

// A fontconfig configuration that knows `files` and nothing else, rendered by the rules the
// system's configuration applies to them; null when a file cannot be read. The caller owns it.
FcConfig* FontConfigurationOf(std::span<const FontFile> files);

// Before the toolkit starts. Returns whether the designed faces' configuration became the
// process's; if not, the toolkit loads the system's.
bool UseDesignedFonts();

}  // namespace forms::detail
