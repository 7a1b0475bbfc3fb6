#pragma once

// The process's own font configuration: only the files of the faces the designs are drawn in.

#include <set>
#include <span>
#include <string_view>
#include <vector>

typedef struct _FcConfig FcConfig;

namespace forms::detail {

struct FontFile {
    std::string_view family;
    std::string_view path;
    // Drawn by some programs only: when it is missing it is left out, and a program that draws
    // it names it (the missing-font check of fonts.cpp).
    bool optional = false;
    bool from_cache = true;  // taken from the system's font cache of its folder, where current
    bool bold = false;       // the weight the file must name itself, with its family
};

// The files of every designed face (fonts.cpp maps the designs' fonts to these families), each
// where this release's Debian package puts it; a face found nowhere has its first place.
std::vector<FontFile> DesignedFontFiles();

// Where Debian keeps fontconfig's cache of the system's font folders.
inline constexpr std::string_view kSystemCache = "/var/cache/fontconfig";

// A fontconfig configuration that knows `files` and nothing else, rendered by the rules the
// system's configuration applies to them; null when a file that is not optional is missing, or
// a file is not the face it is listed as. The files are taken
// from the cache in `cache_dir` where it is current, else read. The caller owns the result.
FcConfig* FontConfigurationOf(std::span<const FontFile> files, std::string_view cache_dir);

// Before the toolkit starts. Returns whether the designed faces' configuration became the
// process's; if not, the toolkit loads the system's.
bool UseDesignedFonts();

// What UseDesignedFonts found, for the missing-font check to tell.
struct FontChoice {
    bool designed = false;        // the designed faces' configuration is the process's
    bool chosen_outside = false;  // FONTCONFIG_FILE or the like named another
    std::set<std::string_view> absent;  // families of every program whose files are nowhere
};
const FontChoice& FontsChosen();

}  // namespace forms::detail
