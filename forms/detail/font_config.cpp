#include "forms/detail/font_config.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if QUIZ_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace forms::detail {

namespace {

// Every program draws Go and Liberation Serif, and its package depends on them; only some draw
// DejaVu Sans and Noto Sans. Each face is taken from the first of its places that holds it:
// Liberation 2 moved from liberation2/ (Debian 12) to liberation/ (Debian 13).
struct DesignedFace {
    std::string_view family;
    bool bold;
    std::array<std::string_view, 2> places;  // an empty one is no place
    bool optional = false;
};

constexpr std::array<DesignedFace, 8> kDesignedFaces{{
    {"Go", false, {"/usr/share/fonts/fonts-go/Go-Regular.ttf"}},
    {"Go", true, {"/usr/share/fonts/fonts-go/Go-Bold.ttf"}},
    {"DejaVu Sans", false, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, true},
    {"DejaVu Sans", true, {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}, true},
    {"Noto Sans", false, {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"}, true},
    {"Noto Sans", true, {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"}, true},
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
std::string Folder(std::string_view path) { return std::string(path.substr(0, path.rfind('/'))); }

// What keeps the file from being read, if anything, in the words of a lab's administrator.
std::optional<UnusableFace> Unreadable(const FontFile& file) {
    const std::string path(file.path);
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0) {
        if (!path.empty() && errno == EACCES)
            return UnusableFace{file.family, FaceFault::kFolderUnreadable, Folder(path)};
        return UnusableFace{file.family, FaceFault::kMissing, path};
    }
    if (!S_ISREG(info.st_mode)) return UnusableFace{file.family, FaceFault::kMissing, path};
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return UnusableFace{file.family, FaceFault::kFileUnreadable, path};
    close(fd);
    return std::nullopt;
}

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

bool HasFamily(FcPattern* font, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name)) return true;
    }
    return false;
}

// Whether the configuration holds `file` once, as the face it is listed as by the family and
// weight it names itself: a file of another face at a designed path is not drawn in its place.
bool HoldsFaceOnce(FcConfig* config, const FontFile& file) {
    FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
    int found = 0;
    for (int i = 0; set && i < set->nfont; ++i) {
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
    return found == 1;
}

// The rules only, no fonts: the system's rendering rules for the designed faces.
FcConfig* EmptyConfiguration() {
    std::string xml = "<fontconfig>";
    for (std::string_view rules : kRenderingRules)
        xml += "<include ignore_missing=\"yes\">/etc/fonts/conf.d/" + std::string(rules) +
               ".conf</include>";
    xml += "</fontconfig>";
    FcConfig* config = FcConfigCreate();
    if (config && !FcConfigParseAndLoadFromMemory(config, Fc(xml), FcTrue)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// A configuration of `files`, each read (about a million instructions each); those that are not
// the face they are listed as are named in `wrong`.
FcConfig* ConfigurationReading(const std::vector<FontFile>& files, std::vector<FontFile>& wrong) {
    FcConfig* config = EmptyConfiguration();
    if (!config) return nullptr;
    for (const FontFile& file : files) FcConfigAppFontAddFile(config, Fc(std::string(file.path)));
    for (const FontFile& file : files) {
        if (!HoldsFaceOnce(config, file)) wrong.push_back(file);
    }
    return config;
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
        files.push_back(
            {.family = face.family, .path = path, .optional = face.optional, .bold = face.bold});
    }
    return files;
}

#if QUIZ_FONTCONFIG

FcConfig* FontConfigurationOf(std::span<const FontFile> all, std::vector<UnusableFace>* unusable) {
    std::vector<UnusableFace> left_out;
    std::vector<FontFile> files;
    for (const FontFile& file : all) {
        if (std::optional<UnusableFace> why = Unreadable(file))
            left_out.push_back(*why);
        else
            files.push_back(file);
    }
    std::vector<FontFile> wrong;
    FcConfig* config = files.empty() ? nullptr : ConfigurationReading(files, wrong);
    if (config && !wrong.empty()) {
        // Made again without them: a file that is no font, or another face, has no place here.
        for (const FontFile& file : wrong) {
            left_out.push_back({file.family, FaceFault::kNotTheFace, std::string(file.path)});
            std::erase_if(files, [&](const FontFile& f) { return f.path == file.path; });
        }
        FcConfigDestroy(config);
        std::vector<FontFile> still_wrong;
        config = files.empty() ? nullptr : ConfigurationReading(files, still_wrong);
        if (config && !still_wrong.empty()) {
            FcConfigDestroy(config);
            config = nullptr;
        }
    }
    if (unusable) *unusable = std::move(left_out);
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
    FcConfig* config = FontConfigurationOf(DesignedFontFiles(), &choice.unusable);
    // With none of the designed files the system's fonts are better than none.
    if (!config) return false;
    // Current before the toolkit's FcInit, which then loads neither the system's rules nor its
    // font list: half of what a start costs, and no other package's same-named family can
    // stand in for a designed face.
    choice.designed = FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return choice.designed;
}

#else

FcConfig* FontConfigurationOf(std::span<const FontFile>, std::vector<UnusableFace>*) {
    return nullptr;
}
bool UseDesignedFonts() { return false; }

#endif

const FontChoice& FontsChosen() { return Chosen(); }

}  // namespace forms::detail
