#include "forms/detail/font_advice.h"

#include "forms/detail/qt.h"

#include <vector>

// The faces come with the programs, in the folder fonts beside them: one missing means the
// installation is damaged, and no Debian package helps.
namespace forms::detail {

std::string AbsentFaceWords(const FontTrouble&) {
    return "is missing from the folder fonts beside the program";
}

std::string FaceOrigin(const FontTrouble&) { return {}; }

std::string MisplacedFontLine(std::string_view program, std::string_view family) {
    return std::string(program) + ": the font \"" + std::string(family) +
           "\" is missing from the folder fonts beside the program; the system's font of that "
           "name is used instead, and texts may not fit their places";
}

QString FontTroublesMessage(std::span<const FontTrouble> troubles) {
    QString missing;
    for (const FontTrouble& t : troubles) {
        if (t.fault == FaceFault::kMissing)
            missing += QStringLiteral("\n    ") + ToQString(t.family);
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
