#include "forms/detail/font_config.h"

#include <windows.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QString>

#include <array>
#include <string>
#include <vector>

// The designed faces' files ship once, in the folder fonts beside the programs, and are made
// the process's own as the toolkit starts: Windows' faces of the
// designs' names are no stand-ins (Qt draws MS Sans Serif above 18 px in Arial), and the
// windows then match the Linux build's.
namespace forms::detail {

namespace {

struct DesignedFace {
    std::string_view family;
    bool bold;
    std::string_view file;
    bool optional = false;
};

constexpr std::array<DesignedFace, 8> kDesignedFaces{{
    {"Go", false, "Go-Regular.ttf"},
    {"Go", true, "Go-Bold.ttf"},
    {"DejaVu Sans", false, "DejaVuSans.ttf", true},
    {"DejaVu Sans", true, "DejaVuSans-Bold.ttf", true},
    {"Noto Sans", false, "NotoSans-Regular.ttf", true},
    {"Noto Sans", true, "NotoSans-Bold.ttf", true},
    {"Liberation Serif", false, "LiberationSerif-Regular.ttf"},
    {"Liberation Serif", true, "LiberationSerif-Bold.ttf"},
}};

FontChoice& Chosen() {
    static FontChoice choice;
    return choice;
}

// The folder fonts beside the executable, with a trailing backslash.
const std::wstring& FontFolder() {
    static const std::wstring folder = [] {
        std::wstring path(MAX_PATH, L'\0');
        for (;;) {
            const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
            if (n == 0) return std::wstring();
            if (n < path.size()) {
                path.resize(n);
                break;
            }
            path.resize(path.size() * 2);
        }
        return path.substr(0, path.find_last_of(L"\\/") + 1) + L"fonts\\";
    }();
    return folder;
}

std::string Narrow(const std::wstring& s) {
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, s.data(), int(s.size()), nullptr, 0, nullptr, nullptr);
    std::string out(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), int(s.size()), out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

std::vector<FontFile> DesignedFontFiles() {
    // The paths live as long as the process: FontFile holds views.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> found;
        for (const DesignedFace& face : kDesignedFaces)
            found.push_back(Narrow(FontFolder()) + std::string(face.file));
        return found;
    }();
    std::vector<FontFile> files;
    for (std::size_t i = 0; i < kDesignedFaces.size(); ++i) {
        const DesignedFace& face = kDesignedFaces[i];
        files.push_back({.family = face.family,
                         .path = paths[i],
                         .optional = face.optional,
                         .bold = face.bold});
    }
    return files;
}

FcConfig* FontConfigurationOf(std::span<const FontFile>, std::vector<UnusableFace>*) {
    return nullptr;
}

namespace {
// Once the toolkit runs, before any window is made: Qt's own registration lists each face in
// its font database whatever the system enumerates (Wine leaves a process's private fonts out).
void RegisterDesignedFonts() {
    FontChoice& choice = Chosen();
    // The registered files are the designed faces whatever fails: there is no other
    // configuration to fall back to, and a face left out is named by the missing-font check.
    choice.designed = true;
    for (const FontFile& file : DesignedFontFiles()) {
        const QString path = QString::fromStdString(std::string(file.path));
        if (QFontDatabase::addApplicationFont(path) >= 0) continue;
        QFile probe(path);
        const FaceFault fault = !probe.exists()                    ? FaceFault::kMissing
                                : !probe.open(QIODevice::ReadOnly) ? FaceFault::kFileUnreadable
                                                                   : FaceFault::kNotTheFace;
        choice.unusable.push_back({file.family, fault, std::string(file.path)});
    }
}
}  // namespace

bool UseDesignedFonts() {
    static bool asked = false;
    if (!asked) qAddPreRoutine(RegisterDesignedFonts);
    asked = true;
    return true;
}

const FontChoice& FontsChosen() { return Chosen(); }

}  // namespace forms::detail
