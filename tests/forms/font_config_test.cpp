/*
 * Checks which font files the process can see and how they are drawn, by asking fontconfig
 * directly and comparing with the list of designed faces. One helper lists the files a
 * configuration knows, another resolves a family, weight and size to the file and rendering
 * settings it would get. The tests apply them to the process's current configuration, to ones
 * built from chosen files, and to the system's own. Configurations made here belong to the test
 * and are destroyed by it; the current one is only read.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "forms/detail/font_config.h"

namespace {

using forms::detail::DesignedFontFiles;
using forms::detail::FaceFault;
using forms::detail::FontConfigurationOf;
using forms::detail::FontFile;
using forms::detail::UnusableFace;

// A variable that is set but empty counts as not set. With any of the three in force the current
// configuration is someone else's choice, and comparing it with the designed list would say
// nothing.
bool ConfigurationChosenOutside() {
    for (const char* v : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        if (const char* value = std::getenv(v); value && *value) return true;
    }
    return false;
}

// Returns a multiset so that a file listed twice is seen as a difference instead of being merged.
std::multiset<std::string> FilesKnownTo(FcConfig* config) {
    // A pattern with no properties matches every font, so the list is not narrowed by family or
    // style.
    FcPattern* any = FcPatternCreate();
    FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, any, file);
    std::multiset<std::string> files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* path = nullptr;
        // The path points into the font set and is not ours to free. It is copied into a string
        // here, before the set is destroyed below.
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
            files.insert(reinterpret_cast<const char*>(path));
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(file);
    FcPatternDestroy(any);
    return files;
}

// Whatever other package brings a family of a designed face's name (an older Liberation, say),
// the programs know only the designed files.
TEST(FontConfiguration, TheProgramsKnowOnlyTheDesignedFiles) {
    if (ConfigurationChosenOutside())
        GTEST_SKIP() << "fontconfig is pointed at another configuration";
    std::multiset<std::string> designed;
    for (const FontFile& f : DesignedFontFiles()) designed.insert(std::string(f.path));
    // Compares files, not family names: a same-named family from another package would pass a
    // comparison by name.
    EXPECT_EQ(FilesKnownTo(FcConfigGetCurrent()), designed);

    std::set<std::string> families;
    // A plain set here, because the regular and bold files of one family share its name.
    for (const FontFile& f : DesignedFontFiles()) families.insert(std::string(f.family));
    std::set<std::string> listed;
    for (const QString& family : QFontDatabase::families()) listed.insert(family.toStdString());
    for (const char* generic : {"Serif", "Sans Serif", "Monospace"}) listed.erase(generic);  // Qt's
    EXPECT_EQ(listed, families);
}

// A face missing, unreadable or not the face it is listed as is left out and named with what is
// wrong; the others are still the process's own configuration.
TEST(FontConfiguration, AFaceThatCannotBeDrawnIsLeftOutAndNamed) {
    const FontFile first = DesignedFontFiles().front();
    // Each case pairs one bad face with the fault expected for it. A path that leads to no regular
    // file is missing; a file that exists but is no font, or is another family or weight, is not
    // the face. The optional flag changes neither answer.
    const struct {
        const char* name;
        FontFile face;
        FaceFault fault;
    } cases[] = {
        {"no such file", {"Go", "/usr/share/fonts/fonts-go/No-Such-Face.ttf"}, FaceFault::kMissing},
        {"a folder", {"Go", "/usr/share/fonts"}, FaceFault::kMissing},
        {"not a font", {"Go", "/etc/passwd"}, FaceFault::kNotTheFace},
        {"empty path", {"Go", ""}, FaceFault::kMissing},
        {"another family's file",
         {"Go", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
         FaceFault::kNotTheFace},
        {"the bold face listed as the regular one",
         {"Go", "/usr/share/fonts/fonts-go/Go-Bold.ttf"},
         FaceFault::kNotTheFace},
        {"an optional face missing",
         {"Noto Sans", "/no/NotoSans-Regular.ttf", true},
         FaceFault::kMissing},
        {"an optional face that is no font",
         {"Noto Sans", "/etc/passwd", true},
         FaceFault::kNotTheFace},
    };
    for (const auto& c : cases) {
        // One good face goes in with each bad one, so the result must be exactly that one file and
        // one named fault.
        const std::vector<FontFile> files{first, c.face};
        std::vector<UnusableFace> unusable;
        FcConfig* config = FontConfigurationOf(files, &unusable);
        ASSERT_NE(config, nullptr) << c.name;
        EXPECT_EQ(FilesKnownTo(config), std::multiset<std::string>{std::string(first.path)})
            << c.name;
        ASSERT_EQ(unusable.size(), 1u) << c.name;
        EXPECT_EQ(unusable[0].family, c.face.family) << c.name;
        EXPECT_EQ(unusable[0].fault, c.fault) << c.name;
        FcConfigDestroy(config);
    }
    std::vector<UnusableFace> unusable;
    FcConfig* none = FontConfigurationOf(std::vector<FontFile>{{"Go", "/etc/passwd"}}, &unusable);
    // With no usable face at all there is no configuration to return, so callers must be ready for
    // null.
    EXPECT_EQ(none, nullptr) << "with no face to draw, the system's fonts are better";
    FcConfig* whole = FontConfigurationOf(DesignedFontFiles(), &unusable);
    ASSERT_NE(whole, nullptr);
    // The vector from the call before is passed again uncleared, so zero also requires that no old
    // entry is left in it.
    EXPECT_EQ(unusable.size(), 0u);
    FcConfigDestroy(whole);
}

// A value of -1 means that the match did not set that property, so a setting present on one side
// and absent on the other counts as a difference.
struct Rendering {
    std::string file;
    int antialias = -1, hinting = -1, autohint = -1, embolden = -1, embedded_bitmap = -1;
    int hint_style = -1, lcd_filter = -1, rgba = -1;
    bool operator==(const Rendering&) const = default;
};

Rendering RenderingOf(FcConfig* config, const char* family, bool bold, double px) {
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddDouble(p, FC_PIXEL_SIZE, px);
    // The order matters to fontconfig: the configuration's rules first, then the defaults for what
    // is still unset, and only then the match.
    FcConfigSubstitute(config, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcPattern* m = FcFontMatch(config, p, &result);
    Rendering r;
    // With no match the file stays empty and all settings stay -1. Likewise a property that cannot
    // be read keeps its -1, which is why the results of the calls below are not checked.
    if (m) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch)
            r.file = reinterpret_cast<const char*>(file);
        FcPatternGetBool(m, FC_ANTIALIAS, 0, &r.antialias);
        FcPatternGetBool(m, FC_HINTING, 0, &r.hinting);
        FcPatternGetBool(m, FC_AUTOHINT, 0, &r.autohint);
        FcPatternGetBool(m, FC_EMBOLDEN, 0, &r.embolden);
        FcPatternGetBool(m, FC_EMBEDDED_BITMAP, 0, &r.embedded_bitmap);
        FcPatternGetInteger(m, FC_HINT_STYLE, 0, &r.hint_style);
        FcPatternGetInteger(m, FC_LCD_FILTER, 0, &r.lcd_filter);
        FcPatternGetInteger(m, FC_RGBA, 0, &r.rgba);
        FcPatternDestroy(m);
    }
    FcPatternDestroy(p);
    return r;
}

// Each designed face is rendered as the system's own configuration renders it (Debian's rules),
// at the sizes the designs use.
TEST(FontConfiguration, FacesAreRenderedAsTheSystemRendersThem) {
    // Loads a separate configuration from the system's files, leaving the process's current one
    // alone, so both can be asked side by side.
    FcConfig* system = FcInitLoadConfigAndFonts();
    FcConfig* own = FontConfigurationOf(DesignedFontFiles(), nullptr);
    ASSERT_NE(system, nullptr);
    ASSERT_NE(own, nullptr);
    // Each family's regular face, then its bold one.
    const auto files = DesignedFontFiles();
    // Steps by two because the list holds pairs: i is the regular face and i + 1 the bold one. The
    // bound keeps i + 1 inside the list.
    for (std::size_t i = 0; i + 1 < files.size(); i += 2) {
        const std::string family(files[i].family);
        for (bool bold : {false, true}) {
            for (double px : {11.0, 13.0, 16.0, 19.0, 32.0}) {
                Rendering expected = RenderingOf(system, family.c_str(), bold, px);
                // Where another package has a same-named family the system may pick its file;
                // the designed one is expected, and the rules the system applies.
                expected.file = files[bold ? i + 1 : i].path;
                // Each family is compared ten times, two weights at five sizes, since rules may
                // depend on either. For the first family in bold, the file expected is files[1].
                EXPECT_EQ(RenderingOf(own, family.c_str(), bold, px), expected)
                    << family << (bold ? " bold " : " ") << px << " px";
            }
        }
    }
    FcConfigDestroy(own);
    FcConfigDestroy(system);
}

}  // namespace
