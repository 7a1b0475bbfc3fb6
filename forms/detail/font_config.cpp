#include "forms/detail/font_config.h"

#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#if QUIZ_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace forms::detail {

namespace {

// Every program draws Go and Liberation Serif, and its package depends on them; only some draw
// DejaVu Sans and Noto Sans. Noto's folder holds hundreds of faces, and its cache would be read
// whole (440 kB of memory) for two of them: those two files are read instead (2.3 M
// instructions).
constexpr std::array<FontFile, 8> kDesignedFiles{{
    {.family = "Go", .path = "/usr/share/fonts/fonts-go/Go-Regular.ttf"},
    {.family = "Go", .path = "/usr/share/fonts/fonts-go/Go-Bold.ttf"},
    {.family = "DejaVu Sans",
     .path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
     .optional = true},
    {.family = "DejaVu Sans",
     .path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
     .optional = true},
    {.family = "Noto Sans",
     .path = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
     .optional = true,
     .from_cache = false},
    {.family = "Noto Sans",
     .path = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
     .optional = true,
     .from_cache = false},
    {.family = "Liberation Serif",
     .path = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf"},
    {.family = "Liberation Serif",
     .path = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf"},
}};

#if QUIZ_FONTCONFIG
// What the system's rules give these faces: antialiased, slight hinting (the layer asks for full
// hinting itself), the default LCD filter. The other rules (aliases, other families, bitmap
// fonts, synthetic styles for faces that lack them) have nothing to act on here.
constexpr std::string_view kRenderingRules = R"(
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
)";

const FcChar8* Fc(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

std::string Folder(std::string_view path) { return std::string(path.substr(0, path.rfind('/'))); }

// Whether the configuration's cache holds `folder` as it is now.
bool Cached(FcConfig* config, const std::string& folder) {
    FcCache* cache = FcDirCacheLoad(Fc(folder), config, nullptr);
    if (cache) FcDirCacheUnload(cache);
    return cache != nullptr;
}

bool HoldsEachFileOnce(FcConfig* config, std::span<const FontFile> files) {
    FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    if (!set || set->nfont != static_cast<int>(files.size())) return false;
    for (const FontFile& file : files) {
        int found = 0;
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* path = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
                file.path == reinterpret_cast<const char*>(path))
                ++found;
        }
        if (found != 1) return false;
    }
    return true;
}
#endif

}  // namespace

std::span<const FontFile> DesignedFontFiles() { return kDesignedFiles; }

#if QUIZ_FONTCONFIG

FcConfig* FontConfigurationOf(std::span<const FontFile> all, std::string_view cache_dir) {
    std::vector<FontFile> files;
    for (const FontFile& file : all) {
        // (A folder would be scanned whole.)
        struct stat info {};
        if (stat(std::string(file.path).c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            files.push_back(file);
        } else if (!file.optional) {
            return nullptr;
        }
    }
    // Folders are read from the system's cache, where only the designed files are accepted; the
    // cache is only read, never written.
    std::string xml = "<fontconfig><cachedir>" + std::string(cache_dir) + "</cachedir>";
    xml += "<selectfont><acceptfont>";
    for (const FontFile& file : files) xml += "<glob>" + std::string(file.path) + "</glob>";
    xml += "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont>";
    xml += kRenderingRules;
    xml += "</fontconfig>";
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    bool whole = FcConfigParseAndLoadFromMemory(config, Fc(xml), FcTrue);
    std::set<std::string> cached;
    for (const FontFile& file : files) {
        if (whole && file.from_cache && Cached(config, Folder(file.path)))
            cached.insert(Folder(file.path));
    }
    for (const std::string& folder : cached)
        whole = whole && FcConfigAppFontAddDir(config, Fc(folder));
    // The others, and all where the cache is not current, are read from their files (about a
    // million instructions each).
    for (const FontFile& file : files) {
        if (!cached.contains(Folder(file.path)))
            whole = whole && FcConfigAppFontAddFile(config, Fc(std::string(file.path)));
    }
    if (!whole || !HoldsEachFileOnce(config, files)) {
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
    FcConfig* config = FontConfigurationOf(kDesignedFiles, kSystemCache);
    if (!config) return false;
    // Current before the toolkit's FcInit, which then loads neither the system's rules nor its
    // font list: half of what a start costs, and no other package's same-named family can
    // stand in for a designed face.
    const bool made_current = FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return made_current;
}

#else

FcConfig* FontConfigurationOf(std::span<const FontFile>, std::string_view) { return nullptr; }
bool UseDesignedFonts() { return false; }

#endif

}  // namespace forms::detail
