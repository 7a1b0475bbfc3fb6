#include "forms/detail/font_config.h"

#include <array>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

#if QUIZ_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace forms::detail {

namespace {

constexpr std::array<FontFile, 8> kDesignedFiles{{
    {"Go", "/usr/share/fonts/fonts-go/Go-Regular.ttf"},
    {"Go", "/usr/share/fonts/fonts-go/Go-Bold.ttf"},
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
    {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
    {"Liberation Serif", "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"},
    {"Liberation Serif", "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf"},
}};

#if QUIZ_FONTCONFIG
// What the system's rules give these faces: antialiased, slight hinting (the layer asks for full
// hinting itself), the default LCD filter. The other rules (aliases, other families, bitmap
// fonts, synthetic styles for faces that lack them) have nothing to act on here.
constexpr char kRenderingRules[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";
#endif

}  // namespace

std::span<const FontFile> DesignedFontFiles() { return kDesignedFiles; }

#if QUIZ_FONTCONFIG

FcConfig* FontConfigurationOf(std::span<const FontFile> files) {
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    bool whole = FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8*>(kRenderingRules), FcTrue);
    for (const FontFile& file : files) {
        if (!whole) break;
        const std::string path(file.path);
        // A folder would be scanned whole.
        struct stat info {};
        whole = stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        if (!whole) break;
        FcFontSet* before = FcConfigGetFonts(config, FcSetApplication);
        const int known = before ? before->nfont : 0;
        // A missing or unreadable file adds no face.
        whole = FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
        FcFontSet* after = FcConfigGetFonts(config, FcSetApplication);
        whole = whole && after && after->nfont > known;
    }
    if (!whole) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool UseDesignedFonts() {
    // Someone who points fontconfig at a configuration of their own gets it.
    for (const char* chosen : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        const char* value = std::getenv(chosen);
        if (value && *value) return false;
    }
    FcConfig* config = FontConfigurationOf(kDesignedFiles);
    if (!config) return false;
    // Current before the toolkit's FcInit, which then loads neither the system's rules nor its
    // font list: half of what a start costs, and no other package's same-named family can
    // stand in for a designed face.
    const bool made_current = FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return made_current;
}

#else

FcConfig* FontConfigurationOf(std::span<const FontFile>) { return nullptr; }
bool UseDesignedFonts() { return false; }

#endif

}  // namespace forms::detail
