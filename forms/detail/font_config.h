#pragma once

// The process's own font configuration: only the files of the faces the designs are drawn in.

#include <span>
#include <string_view>

typedef struct _FcConfig FcConfig;

namespace forms::detail {

struct FontFile {
    std::string_view family;
    std::string_view path;
    // Drawn by some programs only: when it is missing it is left out, and a program that draws
    // it names it (the missing-font check of fonts.cpp).
    bool optional = false;
    bool from_cache = true;  // taken from the system's font cache of its folder, where current
};

// The files of every designed face (fonts.cpp maps the designs' fonts to these families), where
// their Debian packages put them.
std::span<const FontFile> DesignedFontFiles();

// Where Debian keeps fontconfig's cache of the system's font folders.
inline constexpr std::string_view kSystemCache = "/var/cache/fontconfig";

// A fontconfig configuration that knows `files` and nothing else, rendered by the rules the
// system's configuration applies to them; null when a file that is not optional is missing, or
// a file is no font. The files are taken
// from the cache in `cache_dir` where it is current, else read. The caller owns the result.
FcConfig* FontConfigurationOf(std::span<const FontFile> files, std::string_view cache_dir);

// Before the toolkit starts. Returns whether the designed faces' configuration became the
// process's; if not, the toolkit loads the system's.
bool UseDesignedFonts();

}  // namespace forms::detail
