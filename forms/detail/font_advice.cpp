#include "forms/detail/font_advice.h"

#include "forms/detail/qt.h"

namespace forms::detail {

std::string MissingFontLine(std::string_view program, const MissingFont& font) {
    return std::string(program) + ": the font \"" + std::string(font.family) +
           "\" (Debian package " + std::string(font.package) +
           ") is not installed; texts may not fit their places";
}

std::string MisplacedFontLine(std::string_view program, std::string_view family) {
    return std::string(program) + ": the font \"" + std::string(family) +
           "\" is installed, but not where Debian's package puts it; the system's fonts are "
           "used instead, and texts may not fit their places";
}

QString MissingFontsMessage(std::span<const MissingFont> fonts) {
    QString names, packages;
    for (const MissingFont& f : fonts) {
        names +=
            QStringLiteral("\n    %1 (пакет %2)").arg(ToQString(f.family), ToQString(f.package));
        packages += QLatin1Char(' ') + ToQString(f.package);
    }
    return QStringLiteral(
               "Не установлены шрифты, которыми написаны тексты программы:%1\n\n"
               "Тексты могут не помещаться на свои места. Администратор может "
               "установить шрифты командой\n    sudo apt install%2")
        .arg(names, packages);
}

}  // namespace forms::detail
