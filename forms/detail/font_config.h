#pragma once

// The process's own font configuration: only the files of the faces the designs are drawn in.

#include <span>
#include <string>
#include <string_view>
#include <vector>

typedef struct _FcConfig FcConfig;

namespace forms::detail {

struct FontFile {
    std::string_view family;
    std::string_view path;
    // Drawn by some programs only: their packages do not depend on it.
    bool optional = false;
    bool bold = false;  // the weight the file must name itself, with its family
};

// The files of every designed face (fonts.cpp maps the designs' fonts to these families), each
// where this release's Debian package puts it; a face found nowhere has its first place.
std::vector<FontFile> DesignedFontFiles();

// Why a designed face's file is not drawn.
enum class FaceFault { kMissing, kFolderUnreadable, kFileUnreadable, kNotTheFace };

struct UnusableFace {
    std::string_view family;
    FaceFault fault;
    std::string path;  // the file, or for kFolderUnreadable its folder
};

// A fontconfig configuration that knows the usable `files` and nothing else, rendered by the
// rules the system's configuration applies to them. Each file is read itself, never taken from a
// font cache (a damaged cache crashes whoever lists its faces). A file that is missing, cannot
// be read or is not the face it is listed as is left out and named in `unusable`. Null where no
// file is usable. The caller owns the result.
FcConfig* FontConfigurationOf(std::span<const FontFile> files, std::vector<UnusableFace>* unusable);

// Before the toolkit starts. Returns whether the designed faces' configuration became the
// process's; if not, the toolkit loads the system's.
bool UseDesignedFonts();

// What UseDesignedFonts found, for the missing-font check to tell.
struct FontChoice {
    bool designed = false;        // the designed faces' configuration is the process's
    bool chosen_outside = false;  // FONTCONFIG_FILE or the like named another
    std::vector<UnusableFace> unusable;  // the designed files left out, and why
};
const FontChoice& FontsChosen();

}  // namespace forms::detail
