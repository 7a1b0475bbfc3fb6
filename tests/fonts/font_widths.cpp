// Measures candidate sans-serif fonts against the designed widths of the labels drawn in
// "MS Sans Serif": per character height, each face's widths with full hinting and its worst
// miss. Run by scripts/measure-fonts, which fetches the candidates; folders of fonts to add
// are its arguments.

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A sample caption, the size and weight it is drawn in, and the width in pixels it was designed to
// take. main divides by designed, so it must not be 0.
struct Text {
    int px;
    bool bold;
    const char* text;
    int designed;
};

// The About box at 11 px, quiz-spelling's prompts, mark caption and empty mark.
constexpr Text kTexts[] = {
    {11, false, "Тест", 24},
    {11, false, "Тесты", 32},
    {11, false, "1.0", 15},
    {13, true, "Вставьте пропущенную букву: \"серебря...ый\"", 336},
    {16, true, "ж...-ш... пишется с буквой  ", 227},
    {16, true, "Выберите правильный вариант написания", 362},
    {16, false, "Сколько всего падежей в русском языке?", 316},
    {19, true, "после Ч и Щ пишутся гласные ...", 316},
    {19, true, "\"Не\" с глаголами пишется ...", 282},
    {19, true, "Ваша оценка равна: ", 202},
    {32, true, " ", 11},
};

// One printed line per face; worst is its largest absolute miss in percent and the key the lines
// are sorted by.
struct Row {
    double worst;
    std::string line;
};

}  // namespace

// For each size and weight, goes through the proportional upright Cyrillic faces, measures the
// matching texts and prints the faces from closest to farthest.
int main(int argc, char** argv) {
    // Has to be called before the QApplication is constructed; it keeps the desktop's own font
    // settings out of the measurements.
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        QDirIterator it(QString::fromLocal8Bit(argv[i]), {"*.ttf", "*.otf"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) QFontDatabase::addApplicationFont(it.next());
    }
    // Every size and weight pair used in kTexts has to be listed here, or its texts are not
    // measured.
    const std::pair<int, bool> sizes[] = {{11, false}, {13, true}, {16, true},
                                          {16, false}, {19, true}, {32, true}};
    for (const auto& [px, bold] : sizes) {
        std::printf("\n%d px %s\n", px, bold ? "bold" : "regular");
        std::vector<Row> rows;
        for (const QString& family : QFontDatabase::families(QFontDatabase::Cyrillic)) {
            if (QFontDatabase::isFixedPitch(family)) continue;
            for (const QString& style : QFontDatabase::styles(family)) {
                const int weight = QFontDatabase::weight(family, style);
                if (QFontDatabase::italic(family, style) || weight != (bold ? 700 : 400)) continue;
                QFont font = QFontDatabase::font(family, style, 12);
                // Replaces the 12 points asked for above, so that widths compare with designs in
                // pixels.
                font.setPixelSize(px);
                font.setHintingPreference(QFont::PreferFullHinting);
                // Qt may substitute another face for the one requested; that entry is skipped, or
                // its widths would be printed under the wrong name.
                if (QFontInfo(font).styleName() != style) continue;
                const QFontMetrics metrics(font);
                Row row{0, ""};
                char cell[96];
                std::snprintf(cell, sizeof cell, "  %-24s %-16s", family.toUtf8().constData(),
                              style.toUtf8().constData());
                row.line = cell;
                for (const Text& t : kTexts) {
                    if (t.px != px || t.bold != bold) continue;
                    const int width = metrics.horizontalAdvance(QString::fromUtf8(t.text));
                    // Signed percentage, positive when too wide: 27 measured against 24 designed
                    // gives +12.5. The 100.0 forces floating-point division.
                    const double miss = 100.0 * (width - t.designed) / t.designed;
                    row.worst = std::max(row.worst, std::fabs(miss));
                    std::snprintf(cell, sizeof cell, " %4d/%-4d %+5.1f%%", width, t.designed, miss);
                    row.line += cell;
                }
                rows.push_back(row);
            }
        }
        // Equal misses fall back to the line's text, which keeps the order the same from run to
        // run.
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.worst < b.worst || (a.worst == b.worst && a.line < b.line);
        });
        for (const Row& row : rows) std::printf("%s\n", row.line.c_str());
    }
    return 0;
}
