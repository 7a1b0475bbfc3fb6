#include "forms/detail/font_advice.h"

#include "forms/detail/qt.h"

// The faces come with the programs, in the folder fonts beside them: one missing means the
// installation is damaged, and no Debian package helps.
namespace forms::detail {

std::string MissingFontLine(std::string_view program, const MissingFont& font) {
    return std::string(program) + ": the font \"" + std::string(font.family) +
           "\" is missing from the folder fonts beside the program; texts may not fit their "
           "places";
}

std::string MisplacedFontLine(std::string_view program, std::string_view family) {
    return std::string(program) + ": the font \"" + std::string(family) +
           "\" is missing from the folder fonts beside the program; the system's font of that "
           "name is used instead, and texts may not fit their places";
}

QString MissingFontsMessage(std::span<const MissingFont> fonts) {
    QString names;
    for (const MissingFont& f : fonts) names += QStringLiteral("\n    ") + ToQString(f.family);
    return QStringLiteral(
               "Не найдены шрифты, которыми написаны тексты программы:%1\n\n"
               "Тексты могут не помещаться на свои места. Шрифты должны лежать в "
               "папке fonts рядом с программой; администратор может установить "
               "программы заново.")
        .arg(names);
}

}  // namespace forms::detail
