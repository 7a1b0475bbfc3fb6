#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>

#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/detail/font_advice.h"
#include "forms/detail/font_config.h"
#include "forms/detail/qt.h"

namespace forms::detail {

namespace {

struct StandIn {
    int from_px;  // the smallest character height this row serves
    std::string_view family;
    std::string_view package;  // Debian's, named when the font is missing
    double tracking_px = 0;    // added after every glyph
};

// Liberation Serif has the metrics of Times New Roman at every size.
constexpr StandIn kSerif{0, "Liberation Serif", "fonts-liberation2"};

// No free font has the metrics of the bitmap MS Sans Serif, whose larger sizes run wider than
// its small ones; so the stand-in is chosen per size, measured with full hinting against the
// designed widths of the labels that size themselves (docs/fonts.md has every figure):
//   11 px  "Тест" 24, "Тесты" 32, "1.0" 15: Go 24/32/15; Liberation Sans 23/31/15
//   13 px bold, a 336-px prompt: DejaVu Sans 347 (+3.3 %), 337 tracked -0.25 px;
//          Noto Sans 306, Liberation Sans 297
//   16 px bold 227 and 362: Noto Sans 227/370; regular 316: Noto Sans 322
//   19 px bold 316, 282, 202: Noto Sans 319/281/204; Liberation Sans 307/270/197
//   32 px bold, a blank 11 wide: DejaVu Sans 11; Noto Sans 8, Liberation Sans 9
constexpr std::array<StandIn, 4> kSans{{
    {0, "Go", "fonts-go"},
    {13, "DejaVu Sans", "fonts-dejavu-core", -0.25},
    {15, "Noto Sans", "fonts-noto-core"},
    {25, "DejaVu Sans", "fonts-dejavu-core"},
}};

const StandIn* StandInFor(std::string_view name, int px) {
    if (name == "Times New Roman") return &kSerif;
    if (name != "MS Sans Serif") return nullptr;
    const StandIn* found = &kSans.front();
    for (const StandIn& row : kSans) {
        if (px >= row.from_px) found = &row;
    }
    return found;
}

// The stand-ins the windows use, each checked once.
std::set<const StandIn*>& Used() {
    static std::set<const StandIn*> used;
    return used;
}

// Without the stand-in the toolkit falls back to some other font, whose texts may overrun
// their designed places; the lab's administrator learns which face is missing or which file
// cannot be read, on standard error and, as nobody reads that when the program starts from the
// menu, in a box.
void ShowMissing(const std::vector<FontTrouble>& troubles) {
    // A child of the window it speaks of, so that no window manager or compositor puts it
    // behind that window.
    QWidget* over = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!over && w->isVisible()) over = w;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Не хватает шрифтов"),
                                FontTroublesMessage(troubles), QMessageBox::Ok, over);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

}  // namespace

std::string FontTroubleLine(std::string_view program, const FontTrouble& trouble) {
    std::string what;
    switch (trouble.fault) {
        case FaceFault::kMissing:
            what = AbsentFaceWords(trouble);
            break;
        case FaceFault::kFolderUnreadable:
            what = "cannot be read: this user may not open its folder " + trouble.path;
            break;
        case FaceFault::kFileUnreadable:
            what = "cannot be read: this user may not read its file " + trouble.path;
            break;
        case FaceFault::kNotTheFace:
            what = FaceOrigin(trouble) + "is damaged or another face: " + trouble.path +
                   " is not the file it should be";
            break;
    }
    return std::string(program) + ": the font \"" + std::string(trouble.family) + "\" " + what +
           "; texts may not fit their places";
}

QString UnreadableFontsMessage(std::span<const FontTrouble> troubles) {
    QString lines;
    for (const FontTrouble& t : troubles) {
        const QString family = ToQString(t.family), path = ToQString(t.path);
        switch (t.fault) {
            case FaceFault::kMissing:
                break;
            case FaceFault::kFolderUnreadable:
                lines += QStringLiteral("\n    %1: нет доступа к папке %2").arg(family, path);
                break;
            case FaceFault::kFileUnreadable:
                lines += QStringLiteral("\n    %1: нет доступа к файлу %2").arg(family, path);
                break;
            case FaceFault::kNotTheFace:
                lines += QStringLiteral("\n    %1: файл %2 повреждён или это другой шрифт")
                             .arg(family, path);
                if (!t.package.empty())
                    lines += QStringLiteral(" (пакет %1)").arg(ToQString(t.package));
                break;
        }
    }
    if (lines.isEmpty()) return {};
    return QStringLiteral("Не читаются шрифты, которыми написаны тексты программы:") + lines;
}

void ReportMissingFonts() {
    static std::set<std::string_view> checked;
    static std::vector<FontTrouble> faults;
    static bool box_due = false;
    if (!QGuiApplication::instance()) return;
    const FontChoice& chosen = FontsChosen();
    QStringList installed;
    const std::string program = ToStdString(QCoreApplication::applicationName());
    for (const StandIn* s : Used()) {
        if (!checked.insert(s->family).second) continue;
        const UnusableFace* unusable = nullptr;
        for (const UnusableFace& u : chosen.unusable) {
            if (u.family == s->family && !unusable) unusable = &u;
        }
        std::optional<FontTrouble> fault;
        if (chosen.designed) {
            // The process knows the designed files alone, and why any of them was left out: the
            // system's font list, which a damaged cache would crash, is never walked.
            if (unusable)
                fault = FontTrouble{s->family, s->package, unusable->fault, unusable->path};
        } else {
            // The list of families, not hasFamily: that resolves aliases through fontconfig,
            // which cost a start-up a fifth of its time.
            if (installed.isEmpty()) installed = QFontDatabase::families();
            if (!installed.contains(ToQString(s->family), Qt::CaseInsensitive)) {
                fault = FontTrouble{s->family, s->package, FaceFault::kMissing, {}};
            } else if (unusable) {
                // Installed, but not where this release's package puts it: the system's
                // configuration draws it, and some other file of that name may be taken.
                std::fprintf(stderr, "%s\n", MisplacedFontLine(program, s->family).c_str());
            }
        }
        if (!fault) continue;
        faults.push_back(*fault);
        std::fprintf(stderr, "%s\n", FontTroubleLine(program, *fault).c_str());
    }
    if (faults.empty() || box_due) return;
    // Once the windows are built and shown, with every font they use named.
    box_due = true;
    QTimer::singleShot(0, [] { ShowMissing(faults); });
}

QFont ToQFont(const TFont& font) {
    const StandIn* s = StandInFor(font.Name, font.Height);
    if (s && Used().insert(s).second) ReportMissingFonts();
    QFont q;
    q.setFamilies({ToQString(s ? s->family : font.Name)});
    q.setStyleHint(font.Name == "Times New Roman" ? QFont::Serif : QFont::SansSerif);
    q.setPixelSize(font.Height);
    q.setBold(font.Bold);
    if (s && s->tracking_px != 0) q.setLetterSpacing(QFont::AbsoluteSpacing, s->tracking_px);
    // Hinted to whole pixels, as the designs were measured, so texts keep their designed widths.
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

}  // namespace forms::detail
