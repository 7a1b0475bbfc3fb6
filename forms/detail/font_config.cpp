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
// instructions). Each face is taken from the first of its places that holds it: Liberation 2
// moved from liberation2/ (Debian 12) to liberation/ (Debian 13).
struct DesignedFace {
    std::string_view family;
    bool bold;
    std::array<std::string_view, 2> places;  // an empty one is no place
    bool optional = false;
    bool from_cache = true;
};

constexpr std::array<DesignedFace, 8> kDesignedFaces{{
    {"Go", false, {"/usr/share/fonts/fonts-go/Go-Regular.ttf"}},
    {"Go", true, {"/usr/share/fonts/fonts-go/Go-Bold.ttf"}},
    {"DejaVu Sans", false, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, true},
    {"DejaVu Sans", true, {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}, true},
    {"Noto Sans", false, {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"}, true, false},
    {"Noto Sans", true, {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"}, true, false},
    {"Liberation Serif",
     false,
     {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"}},
    {"Liberation Serif",
     true,
     {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"}},
}};

FontChoice& Chosen() {
    static FontChoice choice;
    return choice;
}

bool IsFile(std::string_view path) {
    struct stat info {};
    return !path.empty() && stat(std::string(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

#if QUIZ_FONTCONFIG
// The system's choices of how faces are rendered, as its administrator linked them into
// conf.d: antialiasing, hinting, sub-pixel order, LCD filter (Debian 12 leaves the sub-pixel
// order unset, Debian 13 sets none). The other rules (aliases, other families, bitmap fonts,
// synthetic styles for faces that lack them) have nothing to act on here, and reading them all
// would cost a start half its time.
constexpr std::array<std::string_view, 18> kRenderingRules{
    "10-autohint",        "10-hinting-full",   "10-hinting-medium",    "10-hinting-none",
    "10-hinting-slight",  "10-no-antialias",   "10-yes-antialias",     "10-unhinted",
    "10-no-sub-pixel",    "10-sub-pixel-none", "10-sub-pixel-rgb",     "10-sub-pixel-bgr",
    "10-sub-pixel-vrgb",  "10-sub-pixel-vbgr", "11-lcdfilter-default", "11-lcdfilter-legacy",
    "11-lcdfilter-light", "11-lcdfilter-none",
};

const FcChar8* Fc(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

std::string Folder(std::string_view path) { return std::string(path.substr(0, path.rfind('/'))); }

// Whether the configuration's cache holds `folder` as it is now.
bool Cached(FcConfig* config, const std::string& folder) {
    FcCache* cache = FcDirCacheLoad(Fc(folder), config, nullptr);
    if (cache) FcDirCacheUnload(cache);
    return cache != nullptr;
}

bool HasFamily(FcPattern* font, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name)) return true;
    }
    return false;
}

// Each file once, and each the face it is listed as, by the family and weight it names itself:
// a file of another face at a designed path is refused, not drawn in its place.
bool HoldsEachFaceOnce(FcConfig* config, std::span<const FontFile> files) {
    FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    if (!set || set->nfont != static_cast<int>(files.size())) return false;
    for (const FontFile& file : files) {
        int found = 0;
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            FcChar8* path = nullptr;
            int weight = 0;
            if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch ||
                file.path != reinterpret_cast<const char*>(path))
                continue;
            if (!HasFamily(font, file.family) ||
                FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) != FcResultMatch ||
                (weight >= FC_WEIGHT_DEMIBOLD) != file.bold)
                return false;
            ++found;
        }
        if (found != 1) return false;
    }
    return true;
}
#endif

}  // namespace

std::vector<FontFile> DesignedFontFiles() {
    std::vector<FontFile> files;
    for (const DesignedFace& face : kDesignedFaces) {
        std::string_view path = face.places.front();
        for (std::string_view place : face.places) {
            if (IsFile(place)) {
                path = place;
                break;
            }
        }
        files.push_back({.family = face.family,
                         .path = path,
                         .optional = face.optional,
                         .from_cache = face.from_cache,
                         .bold = face.bold});
    }
    return files;
}

#if QUIZ_FONTCONFIG

FcConfig* FontConfigurationOf(std::span<const FontFile> all, std::string_view cache_dir) {
    std::vector<FontFile> files;
    for (const FontFile& file : all) {
        // (A folder would be scanned whole.)
        if (IsFile(file.path)) {
            files.push_back(file);
        } else if (!file.optional) {
            return nullptr;
        }
    }
    // Folders are read from the system's cache, where only the designed files are accepted; the
    // cache is only read, never written. From fontconfig 2.15 on a glob's "*" stops at a slash,
    // so each folder's files are rejected by a glob of their own.
    std::string xml = "<fontconfig><cachedir>" + std::string(cache_dir) + "</cachedir>";
    xml += "<selectfont><acceptfont>";
    for (const FontFile& file : files) xml += "<glob>" + std::string(file.path) + "</glob>";
    xml += "</acceptfont><rejectfont><glob>*</glob>";
    std::set<std::string> folders;
    for (const FontFile& file : files) folders.insert(Folder(file.path));
    for (const std::string& folder : folders) xml += "<glob>" + folder + "/*</glob>";
    xml += "</rejectfont></selectfont>";
    for (std::string_view rules : kRenderingRules)
        xml += "<include ignore_missing=\"yes\">/etc/fonts/conf.d/" + std::string(rules) +
               ".conf</include>";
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
    if (!whole || !HoldsEachFaceOnce(config, files)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool UseDesignedFonts() {
    FontChoice& choice = Chosen();
    // Someone who points fontconfig at a configuration of their own gets it.
    for (const char* chosen : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        const char* value = std::getenv(chosen);
        if (value && *value) {
            choice.chosen_outside = true;
            return false;
        }
    }
    const std::vector<FontFile> files = DesignedFontFiles();
    FcConfig* config = FontConfigurationOf(files, kSystemCache);
    if (!config) {
        for (const FontFile& file : files) {
            if (!file.optional && !IsFile(file.path)) choice.absent.insert(file.family);
        }
        return false;
    }
    // Current before the toolkit's FcInit, which then loads neither the system's rules nor its
    // font list: half of what a start costs, and no other package's same-named family can
    // stand in for a designed face.
    choice.designed = FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return choice.designed;
}

#else

FcConfig* FontConfigurationOf(std::span<const FontFile>, std::string_view) { return nullptr; }
bool UseDesignedFonts() { return false; }

#endif

const FontChoice& FontsChosen() { return Chosen(); }

}  // namespace forms::detail
