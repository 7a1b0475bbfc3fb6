#include "forms/detail/font_advice.h"

#include "forms/detail/qt.h"

#include <vector>

// The faces come with the programs, in the folder fonts beside them: one missing means the
// installation is damaged, and no Debian package helps.
namespace forms::detail {

std::string FontTroubleLine(std::string_view program, const FontTrouble& trouble) {
    std::string what;
    switch (trouble.fault) {
        case FaceFault::kMissing:
            what = "is missing from the folder fonts beside the program";
            break;
        case FaceFault::kFolderUnreadable:
            what = "cannot be read: this user may not open its folder " + trouble.path;
            break;
        case FaceFault::kFileUnreadable:
            what = "cannot be read: this user may not read its file " + trouble.path;
            break;
        case FaceFault::kNotTheFace:
            what = "is damaged or another face: " + trouble.path + " is not the file it should be";
            break;
    }
    return std::string(program) + ": the font \"" + std::string(trouble.family) + "\" " + what +
           "; texts may not fit their places";
}

std::string MisplacedFontLine(std::string_view program, std::string_view family) {
    return std::string(program) + ": the font \"" + std::string(family) +
           "\" is missing from the folder fonts beside the program; the system's font of that "
           "name is used instead, and texts may not fit their places";
}

QString FontTroublesMessage(std::span<const FontTrouble> troubles) {
    QString missing;
    for (const FontTrouble& t : troubles) {
        if (t.fault == FaceFault::kMissing) missing += QStringLiteral("\n    ") + ToQString(t.family);
    }
    QStringList parts;
    if (!missing.isEmpty())
        parts << QStringLiteral("Не найдены шрифты, которыми написаны тексты программы:%1")
                     .arg(missing);
    // Debian's package names mean nothing here.
    std::vector<FontTrouble> unnamed(troubles.begin(), troubles.end());
    for (FontTrouble& t : unnamed) t.package = {};
    const QString unreadable = UnreadableFontsMessage(unnamed);
    if (!unreadable.isEmpty()) parts << unreadable;
    parts << QStringLiteral(
        "Тексты могут не помещаться на свои места. Шрифты должны лежать в папке fonts рядом с "
        "программой; администратор может установить программы заново.");
    return parts.join(QStringLiteral("\n\n"));
}

}  // namespace forms::detail
