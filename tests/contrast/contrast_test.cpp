// What a pupil with low vision sees of each program, measured on the rendered window as WCAG 2.1
// measures it: every text, option circle and focus mark against what lies behind it, at start and
// with a result shown, in the designed look and in both high-contrast looks. The designed look's
// weakest ratios are recorded, so that high contrast cannot leak into it; in high contrast every
// text reaches 4.5:1 (large text 3:1) and every circle and focus mark 3:1. In both looks a focus
// mark keeps clear of its text and holds it whole.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/detail/contrast.h"
#include "forms/detail/label_widget.h"
#include "forms/detail/panel_widget.h"
#include "probe.h"
#include "programs.h"
#include "support/ui.h"

namespace random_input {
namespace {

double Luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Ratio(QRgb a, QRgb b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

std::string Hex(QRgb c) { return QColor(c).name().toStdString(); }

// The colour most of `behind` shows, and against it the most distinct colour of `area`: a glyph's
// core, a circle's ring; the edges smoothed between the two lie nearer the background.
struct Measured {
    QRgb back = 0, fore = 0;
    double ratio = 0;
};

QRgb MostCommon(const QImage& image, const QRegion& area) {
    std::map<QRgb, int> counts;
    for (const QRect& r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

std::optional<Measured> Measure(const QImage& image, const QRegion& area, const QRegion& behind) {
    const QRegion inside = area & image.rect();
    if (inside.isEmpty() || (behind & image.rect()).isEmpty()) return std::nullopt;
    const QRgb back = MostCommon(image, behind & image.rect());
    Measured m{back, back, 1};
    for (const QRect& r : inside)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb colour = image.pixel(x, y);
                if (const double ratio = Ratio(colour, back); ratio > m.ratio)
                    m = {back, colour, ratio};
            }
    return m;
}

// The part of `w` that shows in `root`: within every container, below every opaque control
// stacked above it.
QRegion Shown(QWidget* w, QWidget* root) {
    QRegion shown(QRect(w->mapTo(root, QPoint(0, 0)), w->size()));
    for (QWidget* child = w; child != root; child = child->parentWidget()) {
        QWidget* parent = child->parentWidget();
        if (parent != root) shown &= QRect(parent->mapTo(root, QPoint(0, 0)), parent->size());
        const QObjectList& siblings = parent->children();
        for (auto i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (!above || above->isHidden() ||
                !(above->autoFillBackground() || above->testAttribute(Qt::WA_OpaquePaintEvent)))
                continue;
            shown -= QRect(above->mapTo(root, QPoint(0, 0)), above->size());
        }
    }
    return shown;
}

QRect InRoot(QWidget* w, const QRect& r, QWidget* root) {
    return r.translated(w->mapTo(root, QPoint(0, 0)));
}

// WCAG's large text: 18 pt, or 14 pt bold, at 96 dpi.
bool IsLarge(const QWidget* w) {
    const QFontInfo info(w->font());
    return info.pixelSize() >= 24 || (info.bold() && info.pixelSize() * 3 >= 56);
}

enum class Kind { Text, LargeText, Circle };

struct Part {
    std::string what;
    Kind kind;
    QRegion area, behind;
};

QStyleOptionButton OptionOf(QAbstractButton* b) {
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.rect = b->rect();
    return o;
}

std::string Named(QWidget* w, const QString& text) {
    return w->metaObject()->className() + std::string(" \"") + text.toStdString() + "\"";
}

// Every text and circle that shows in `root`.
std::vector<Part> PartsOf(QWidget* root) {
    std::vector<Part> parts;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QRegion shown = Shown(w, root);
        if (shown.isEmpty()) continue;
        const Kind text = IsLarge(w) ? Kind::LargeText : Kind::Text;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            parts.push_back({Named(w, label->text()), text, shown, shown});
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            const QStyleOptionButton o = OptionOf(option);
            const QRect words = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, w);
            const QRect circle = w->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, w);
            parts.push_back(
                {Named(w, option->text()), text, shown & InRoot(w, words, root), shown});
            parts.push_back({"the circle of " + Named(w, option->text()), Kind::Circle,
                             shown & InRoot(w, circle, root),
                             shown - InRoot(w, circle.adjusted(-1, -1, 1, 1), root)});
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const QRegion face = shown & InRoot(w, w->rect().adjusted(2, 2, -2, -2), root);
            parts.push_back({Named(w, button->text()), text, face, face});
        } else if (auto* panel = dynamic_cast<forms::detail::PanelWidget*>(w);
                   panel && !panel->caption.isEmpty()) {
            const QRegion face = shown & InRoot(w, w->rect().adjusted(2, 2, -2, -2), root);
            parts.push_back({"panel \"" + panel->caption.toStdString() + "\"", text, face, face});
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QRegion face =
                    shown & InRoot(w, tabs->tabRect(i).adjusted(3, 4, -3, -3), root);
                parts.push_back(
                    {"tab \"" + tabs->tabText(i).toStdString() + "\"", text, face, face});
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : bar->actions()) {
                const QRegion face = shown & InRoot(w, bar->actionGeometry(a), root);
                parts.push_back({"menu \"" + a->text().toStdString() + "\"", text, face, face});
            }
        }
    }
    return parts;
}

QImage Render(QWidget* root) {
    QImage image(root->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    root->render(&image);
    return image;
}

struct Weakest {
    double text = 100, large = 100, circle = 100, mark = 100;
    std::string text_what, large_what, circle_what, mark_what;
};

void Note(double& least, std::string& what, double ratio, const std::string& where) {
    if (ratio < least) {
        least = ratio;
        what = where;
    }
}

// The whole window's surface (the parts a sheet scrolls away included) and its menu bar.
std::vector<QWidget*> Roots(forms::TForm& form) {
    std::vector<QWidget*> roots{form.Surface()};
    if (form.Window()->findChild<QMenuBar*>()) roots.push_back(form.Window());
    return roots;
}

void MeasureTexts(forms::TForm& form, Weakest& weakest, const std::string& when) {
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    QApplication::processEvents();
    for (QWidget* root : Roots(form)) {
        const QImage image = Render(root);
        for (const Part& part : PartsOf(root)) {
            if (root != form.Surface() && !part.what.starts_with("menu")) continue;
            const auto m = Measure(image, part.area, part.behind);
            if (!m) continue;
            const std::string where =
                part.what + " " + when + " (" + Hex(m->fore) + " on " + Hex(m->back) + ")";
            if (part.kind == Kind::Circle)
                Note(weakest.circle, weakest.circle_what, m->ratio, where);
            else if (part.kind == Kind::LargeText)
                Note(weakest.large, weakest.large_what, m->ratio, where);
            else
                Note(weakest.text, weakest.text_what, m->ratio, where);
        }
    }
}

// The rectangle the words of `w` are drawn in: a label's own, a button's or a tab's centred,
// an option's beside its circle.
std::optional<QRect> WordsOf(QWidget* w) {
    if (qobject_cast<QLabel*>(w)) return w->rect();
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
        const QStyleOptionButton o = OptionOf(option);
        return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, w);
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        return w->style()->itemTextRect(w->fontMetrics(), w->rect(), Qt::AlignCenter, true,
                                        button->text());
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        const int i = tabs->currentIndex();
        if (i < 0) return std::nullopt;
        return w->style()->itemTextRect(w->fontMetrics(), tabs->tabRect(i), Qt::AlignCenter, true,
                                        tabs->tabText(i));
    }
    return std::nullopt;
}

// The pixels of every text that shows in `root`'s image: those of a text's rectangle that stand
// out from the colour most of it shows.
std::set<std::pair<int, int>> InkOf(const QImage& image, QWidget* root) {
    std::vector<QRect> areas;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const QRect shown = Shown(w, root).boundingRect();
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                areas.push_back(
                    InRoot(w,
                           w->style()->itemTextRect(w->fontMetrics(), tabs->tabRect(i),
                                                    Qt::AlignCenter, true, tabs->tabText(i)),
                           root) &
                    shown);
            }
        } else if (const auto words = WordsOf(w)) {
            QRect area = InRoot(w, *words, root) & shown;
            // A button's frame is no text.
            if (qobject_cast<QPushButton*>(w))
                area &= InRoot(w, w->rect().adjusted(2, 2, -2, -2), root);
            areas.push_back(area);
        }
    }
    std::set<std::pair<int, int>> inked;
    for (const QRect& area : areas) {
        const QRect a = area & image.rect();
        if (a.isEmpty()) continue;
        const QRgb back = MostCommon(image, QRegion(a));
        for (int y = a.top(); y <= a.bottom(); ++y)
            for (int x = a.left(); x <= a.right(); ++x) {
                if (Ratio(image.pixel(x, y), back) >= 1.5) inked.emplace(x, y);
            }
    }
    return inked;
}

// Gives `w` the focus as Tab would, and checks the mark it gets: in a colour that stands out 3:1
// from what it covers, clear of the words by a pixel at least and around all of them.
void MeasureMark(forms::TForm& form, QWidget* w, Weakest& weakest, const std::string& when,
                 const std::set<std::pair<int, int>>& inked) {
    QWidget* root = form.Surface();
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    QApplication::processEvents();
    const QImage before = Render(root);
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage after = Render(root);
    w->clearFocus();
    QApplication::processEvents();
    const std::string name = qobject_cast<QTabBar*>(w) ? std::string("the tab row")
                                                       : Named(w, w->property("text").toString());

    // The mark is what changed to one colour, the one that stands out most from what it covers;
    // a focused button's face may change its tint too.
    std::map<QRgb, std::map<QRgb, int>> covered;  // by the colour a pixel turned to
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                ++covered[after.pixel(x, y)][before.pixel(x, y)];
        }
    QRgb mark = 0, behind = 0;
    double best = 0;
    for (const auto& [colour, was] : covered) {
        int count = 0;
        for (const auto& [c, n] : was) count += n;
        if (count < 8) continue;  // smoothed edges of a changed tint
        const QRgb under = std::max_element(was.begin(), was.end(), [](auto& a, auto& b) {
                               return a.second < b.second;
                           })->first;
        if (const double r = Ratio(colour, under); r > best) {
            best = r;
            mark = colour;
            behind = under;
        }
    }
    if (best == 0) {
        ADD_FAILURE() << name << " " << when << ": no focus mark drawn";
        return;
    }
    std::vector<QPoint> changed;
    QRect marked;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y) || after.pixel(x, y) != mark) continue;
            changed.emplace_back(x, y);
            marked |= QRect(x, y, 1, 1);
        }
    Note(weakest.mark, weakest.mark_what, Ratio(mark, behind),
         name + " " + when + " (" + Hex(mark) + " on " + Hex(behind) + ")");

    const auto words = WordsOf(w);
    if (!words) return;
    const QRect own = InRoot(w, *words, root) & Shown(w, root).boundingRect();
    QRect ink;
    for (const auto& [x, y] : inked) {
        if (own.contains(x, y)) ink |= QRect(x, y, 1, 1);
    }
    if (ink.isEmpty()) return;
    for (const QPoint& p : changed) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (inked.count({p.x() + dx, p.y() + dy})) {
                    ADD_FAILURE() << name << " " << when << ": its focus mark touches a text at "
                                  << p.x() << ", " << p.y() << " of the window's surface";
                    return;
                }
            }
    }
    // Around it, or beside it where an option's row has no room above and below; words cut by
    // their own control's edge have no mark beyond it.
    // A frame's top runs above the text; brackets and bars stop short of it.
    bool framed = false;
    for (const QPoint& p : changed)
        framed = framed || (p.y() == marked.top() && p.x() >= ink.left() && p.x() <= ink.right());
    QRect around = marked.adjusted(1, framed ? 1 : 0, -1, framed ? -1 : 0);
    if (!framed) {
        around.setTop(ink.top());
        around.setBottom(ink.bottom());
    }
    if (ink.right() >= InRoot(w, w->rect(), root).right() - 3) around.setRight(ink.right());
    EXPECT_TRUE(around.contains(ink))
        << name << " " << when << ": its text (" << ink.x() << ", " << ink.y() << ", "
        << ink.width() << " x " << ink.height() << ") runs out of its focus mark (" << marked.x()
        << ", " << marked.y() << ", " << marked.width() << " x " << marked.height() << ")";
}

// What can take the focus in the window now, a pupil's keys or the program's news: buttons,
// options, the tab row, links, and the labels that tell a result.
std::vector<QWidget*> Focusable(forms::TForm& form, const std::set<QWidget*>& told) {
    std::vector<QWidget*> found;
    for (QWidget* w : form.Surface()->findChildren<QWidget*>()) {
        if (!w->isVisible() || Shown(w, form.Surface()).isEmpty()) continue;
        auto* label = dynamic_cast<forms::detail::LabelWidget*>(w);
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w) ||
            (label && (label->IsLink() || told.count(w))))
            found.push_back(w);
    }
    return found;
}

void MeasureMarks(forms::TForm& form, Weakest& weakest, const std::string& when,
                  const std::set<QWidget*>& told) {
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    QApplication::processEvents();
    const auto inked = InkOf(Render(form.Surface()), form.Surface());
    for (QWidget* w : Focusable(form, told)) MeasureMark(form, w, weakest, when, inked);
}

void ShowPageOf(QWidget* w) {
    for (QWidget* child = w; child && child->parentWidget(); child = child->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget()))
            stack->setCurrentWidget(child);
    }
    QApplication::processEvents();
}

void Press(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
    else
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QApplication::processEvents();
}

// Every question answered, all rightly (the widest count) or every other one wrongly (a red
// tile, a middling verdict), then the result asked for.
void TakeTest(const Probe& probe, const Program& program, bool all_right) {
    for (int k = 1; k <= probe.questions; ++k) {
        const int right = program.right[static_cast<std::size_t>(k - 1)];
        const int choice = all_right || k % 2 ? right : (right + 1) % std::max(2, probe.options(k));
        if (QWidget* option = probe.option(k, choice)) {
            ShowPageOf(option);
            if (option->isVisible()) Press(option);
        }
        if (probe.next_control)
            if (QWidget* next = probe.next_control()) Press(next);
    }
    if (probe.ask_result)
        probe.ask_result();
    else if (QWidget* result = probe.result_control ? probe.result_control() : nullptr)
        Press(result);
    QApplication::processEvents();
}

std::map<QWidget*, QString> LabelTexts(forms::TForm& form) {
    std::map<QWidget*, QString> texts;
    for (QLabel* l : form.Surface()->findChildren<QLabel*>()) texts[l] = l->text();
    return texts;
}

void MeasureRun(Weakest& weakest, bool all_right) {
    const std::string run = all_right ? " (all right)" : "";
    const bool ran = testing_ui::RunLoop(ThisSubject().run, [&weakest, all_right, &run] {
        forms::TForm& form = *ThisSubject().main_form();
        testing_ui::ShowAndActivate(form);
        const Probe probe = ThisSubject().probe(form);
        MeasureTexts(form, weakest, "at start");
        MeasureMarks(form, weakest, "at start", {});
        const auto at_start = LabelTexts(form);
        TakeTest(probe, ThisProgram(ThisSubject().name), all_right);
        std::set<QWidget*> told;
        for (const auto& [label, text] : LabelTexts(form)) {
            if (!at_start.count(label) || at_start.at(label) != text) told.insert(label);
        }
        MeasureTexts(form, weakest, "with the result" + run);
        MeasureMarks(form, weakest, "with the result" + run, told);
        form.Close();
    });
    EXPECT_TRUE(ran) << "the program did not end";
}

// Both runs of the program: every answer right, and every other one wrong.
Weakest MeasureProgram() {
    Weakest weakest;
    for (bool all_right : {false, true}) MeasureRun(weakest, all_right);
    return weakest;
}

// The designed look's weakest ratios, as measured on each program's window: the colours the
// designs chose, which high contrast is for.
struct Designed {
    std::string_view program;
    double text, large, circle;
};
constexpr Designed kDesigned[] = {
    {"quiz-internet", 5.04, 1.59, 1.94},    {"quiz-os", 5.04, 1.59, 1.94},
    {"quiz-wordproc", 5.04, 1.59, 1.94},    {"quiz-spelling", 3.51, 3.51, 2.09},
    {"quiz-keyboard", 18.43, 1.59, 1.94},   {"quiz-hardware", 18.43, 1.59, 1.94},
    {"quiz-algorithms", 18.43, 1.59, 1.94}, {"quiz-spreadsheet", 5.04, 1.59, 1.94},
    {"quiz-safety", 5.04, 1.59, 1.94},      {"quiz-information", 5.04, 1.59, 1.94},
    {"quiz-computing", 5.04, 1.59, 1.94},
};

void Print(const Weakest& w) {
    std::printf(
        "weakest text %.2f: %s\nweakest large text %.2f: %s\nweakest circle %.2f: %s\n"
        "weakest focus mark %.2f: %s\n",
        w.text, w.text_what.c_str(), w.large, w.large_what.c_str(), w.circle, w.circle_what.c_str(),
        w.mark, w.mark_what.c_str());
}

std::string ProgramCase(std::string_view program) {
    std::string name(program);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// Named after the program, as its other tests are.
class DesignedLook : public testing::TestWithParam<std::string_view> {};

TEST_P(DesignedLook, KeepsTheDesignedColours) {
    const Weakest w = MeasureProgram();
    Print(w);
    const auto* designed =
        std::find_if(std::begin(kDesigned), std::end(kDesigned),
                     [](const Designed& d) { return d.program == ThisSubject().name; });
    ASSERT_NE(designed, std::end(kDesigned));
    EXPECT_NEAR(w.text, designed->text, 0.01) << w.text_what;
    EXPECT_NEAR(w.large, designed->large, 0.01) << w.large_what;
    EXPECT_NEAR(w.circle, designed->circle, 0.01) << w.circle_what;
    EXPECT_GE(w.mark, 3) << w.mark_what;
}

INSTANTIATE_TEST_SUITE_P(Contrast, DesignedLook, testing::Values(ThisSubject().name),
                         [](const auto& info) { return ProgramCase(info.param); });

struct Look {
    std::string_view program;
    forms::detail::Contrast colours;
    const char* name;
};

class HighContrast : public testing::TestWithParam<Look> {
protected:
    void TearDown() override { forms::detail::UseLook(std::nullopt); }
};

TEST_P(HighContrast, EveryTextCircleAndFocusMarkStandsOut) {
    forms::detail::UseLook(GetParam().colours);
    const Weakest w = MeasureProgram();
    Print(w);
    EXPECT_GE(w.text, 4.5) << w.text_what;
    EXPECT_GE(w.large, 3) << w.large_what;
    EXPECT_GE(w.circle, 3) << w.circle_what;
    EXPECT_GE(w.mark, 3) << w.mark_what;
}

INSTANTIATE_TEST_SUITE_P(
    Contrast, HighContrast,
    testing::Values(Look{ThisSubject().name, forms::detail::kHighContrast, "BlackOnWhite"},
                    Look{ThisSubject().name, forms::detail::kHighContrastInverse, "WhiteOnBlack"}),
    [](const auto& info) { return ProgramCase(info.param.program) + "_" + info.param.name; });

}  // namespace
}  // namespace random_input
