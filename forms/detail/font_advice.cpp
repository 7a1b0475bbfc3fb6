/*
 * Words font troubles for a Debian system: short English pieces for lines about one face, and a
 * Russian message covering a whole list of them, with the command that installs what is missing.
 */
#include "forms/detail/font_advice.h"

#include "forms/detail/qt.h"

namespace forms::detail {

std::string AbsentFaceWords(const FontTrouble& trouble) {
    return "(Debian package " + std::string(trouble.package) + ") is not installed";
}

std::string FaceOrigin(const FontTrouble& trouble) {
    return "(Debian package " + std::string(trouble.package) + ") ";
}

std::string MisplacedFontLine(std::string_view program, std::string_view family) {
    return std::string(program) + ": the font \"" + std::string(family) +
           "\" is installed, but not where Debian's package puts it; the system's fonts are "
           "used instead, and texts may not fit their places";
}

// Missing faces get a line each, while their packages gather for one command: packages a and b end
// as "sudo apt install a b". Faces with other faults are left to UnreadableFontsMessage.
QString FontTroublesMessage(std::span<const FontTrouble> troubles) {
    QString missing, packages;
    for (const FontTrouble& t : troubles) {
        if (t.fault != FaceFault::kMissing) continue;
        missing +=
            QStringLiteral("\n    %1 (пакет %2)").arg(ToQString(t.family), ToQString(t.package));
        // The leading space parts each package from the word before it, "install" included.
        packages += QLatin1Char(' ') + ToQString(t.package);
    }
    QStringList parts;
    if (!missing.isEmpty())
        parts << QStringLiteral("Не установлены шрифты, которыми написаны тексты программы:%1")
                     .arg(missing);
    const QString unreadable = UnreadableFontsMessage(troubles);
    if (!unreadable.isEmpty()) parts << unreadable;
    parts << QStringLiteral("Тексты могут не помещаться на свои места.");
    // Joined to the last paragraph, and only when a face is missing, since installing is the
    // advice for that fault alone.
    if (!packages.isEmpty())
        parts.back() += QStringLiteral(
                            " Администратор может установить шрифты командой\n"
                            "    sudo apt install%1")
                            .arg(packages);
    return parts.join(QStringLiteral("\n\n"));
}

}  // namespace forms::detail
