#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "program.h"
#include "support/expectations.h"
#include "support/ui.h"

// Every control of the program's window where its design puts it, from the expectations file.
namespace {

struct Designed {
    std::string_view name;
    forms::TRect bounds;  // width and height 0: sized to its text
};

std::vector<Designed> DesignedBounds() {
    return expectations::Read(label_widths::ExpectationsFile(), [](const expectations::File& f) {
        std::vector<Designed> rows;
        for (const auto& row : f["bounds"].Elements()) {
            if (row.Size() != 5) row.Fail("is not [name, left, top, width, height]");
            rows.push_back(
                {row[0].Text(), {row[1].Int(), row[2].Int(), row[3].Int(), row[4].Int()}});
        }
        return rows;
    });
}

// A label sizes itself to its text in our faces (its width: the label-width cases); it keeps
// its designed place. Everything else keeps its designed bounds exactly, relative to its parent.
TEST(DesignedBounds, EveryControlStandsWhereItsDesignPutsIt) {
    const auto form = label_widths::CreateMainWindow();
    std::set<std::string, std::less<>> listed;
    for (const Designed& d : DesignedBounds()) {
        listed.emplace(d.name);
        auto* control = dynamic_cast<forms::TControl*>(form->FindComponent(d.name));
        if (!control) {
            ADD_FAILURE() << "no control named " << d.name;
            continue;
        }
        const forms::TRect actual = control->BoundsRect();
        const forms::TRect& designed = d.bounds;
        if (dynamic_cast<forms::TLabel*>(control)) {
            EXPECT_EQ(QPoint(actual.Left, actual.Top), QPoint(designed.Left, designed.Top))
                << d.name << " (a label: its left and top)";
        } else {
            EXPECT_EQ(actual, designed) << d.name;
        }
    }
    // A control the file does not list would go unchecked; a page takes its page control's room.
    for (const QWidget* w : form->Window()->findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        auto* control = dynamic_cast<forms::TControl*>(form->FindComponent(name));
        if (name.empty() || !control || control->Widget() != w ||
            dynamic_cast<forms::TTabSheet*>(control))
            continue;
        EXPECT_TRUE(listed.count(name)) << name << " has no designed bounds in the expectations";
    }
}

// What a pupil can see change: every control's visibility and text, choices, panel colours, the
// page shown and the view.
std::vector<std::string> Seen(const forms::TForm& form) {
    std::vector<std::string> seen;
    for (const QWidget* w : form.Window()->findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        auto* c = dynamic_cast<forms::TControl*>(form.FindComponent(name));
        if (name.empty() || !c || c->Widget() != w) continue;
        std::string line = name + (c->Visible() ? " shown" : " hidden");
        if (auto* l = dynamic_cast<forms::TLabel*>(c)) line += " \"" + l->Caption() + "\"";
        if (auto* g = dynamic_cast<forms::TRadioGroup*>(c))
            line += " chosen " + std::to_string(g->ItemIndex());
        if (auto* b = dynamic_cast<forms::TRadioButton*>(c)) line += b->Checked() ? " checked" : "";
        if (auto* p = dynamic_cast<forms::TPanel*>(c)) {
            const forms::TColor k = p->Color();
            line += " \"" + p->Caption() + "\" rgb " + std::to_string(k.r) + "," +
                    std::to_string(k.g) + "," + std::to_string(k.b);
        }
        if (auto* pc = dynamic_cast<forms::TPageControl*>(c))
            line += " on " + (pc->ActivePage() ? pc->ActivePage()->Name() : std::string("-"));
        seen.push_back(line);
    }
    seen.push_back("view " + std::to_string(form.HorzScrollPosition()) + "," +
                   std::to_string(form.VertScrollPosition()));
    return seen;
}

std::string Changed(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::string out;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        const std::string was = i < before.size() ? before[i] : "";
        const std::string now = i < after.size() ? after[i] : "";
        if (was != now) out += "\n    " + was + "  ->  " + now;
    }
    return out;
}

// A point of w that no child of it covers, in its own coordinates, or nothing.
std::optional<QPoint> BarePoint(QWidget* w) {
    for (const QPoint p : {w->rect().center(), QPoint(w->width() - 4, w->height() - 4),
                           QPoint(4, w->height() - 4), QPoint(w->width() - 4, 4)}) {
        if (w->rect().contains(p) && w->childAt(p) == nullptr) return p;
    }
    return std::nullopt;
}

template <class T>
T* ControlOf(const forms::TForm& form, const QWidget* w) {
    auto* c = dynamic_cast<T*>(form.FindComponent(w->objectName().toStdString()));
    return c && c->Widget() == w ? c : nullptr;
}

// Clicks each shown panel, picture, page background (of `page` only, if one) and label that is
// no link, where nothing lies over it; says what changed after each. Returns the clicks made.
int ClickWhatTakesNoClick(forms::TForm& form, forms::TTabSheet* page) {
    int clicked = 0;
    for (QWidget* w : form.Window()->findChildren<QWidget*>()) {
        auto* c = ControlOf<forms::TControl>(form, w);
        if (!c || !w->isVisible()) continue;
        // A label that is a tab stop is a link (the step-by-step screen's next question).
        auto* label = dynamic_cast<forms::TLabel*>(c);
        auto* sheet = dynamic_cast<forms::TTabSheet*>(c);
        const bool inert = dynamic_cast<forms::TPanel*>(c) || dynamic_cast<forms::TImage*>(c) ||
                           (sheet && (!page || sheet == page)) ||
                           (label && !(w->focusPolicy() & Qt::TabFocus));
        const auto at = inert ? BarePoint(w) : std::nullopt;
        if (!at) continue;
        // As a pupil would: the point scrolled into view first.
        const QPoint on_sheet = w->mapTo(form.Surface(), *at);
        const QSize view = form.Surface()->parentWidget()->size();
        form.SetScrollPosition(std::max(0, on_sheet.x() - view.width() / 2),
                               std::max(0, on_sheet.y() - view.height() / 2));
        const QPoint in_window = testing_ui::InWindow(w, *at);
        if (form.Window()->childAt(in_window) != w) continue;  // another control lies over it
        const auto before = Seen(form);
        testing_ui::ClickAt(form, in_window);
        ++clicked;
        if (const std::string changed = Changed(before, Seen(form)); !changed.empty())
            ADD_FAILURE() << "a click on " << c->Name()
                          << " changed what the pupil sees:" << changed;
    }
    return clicked;
}

// Cover panels, the photograph, prompts, result labels and page backgrounds take no click: a
// click on any of them, on every page, changes nothing a pupil can see. Twice: as the window
// opens, then with every cover panel gone, as right answers leave the photograph.
TEST(DesignedBounds, ClicksOnWhatIsNoControlOfTheQuizChangeNothing) {
    const auto form = label_widths::CreateMainWindow();
    testing_ui::ShowAndActivate(*form);
    std::vector<forms::TTabSheet*> pages{nullptr};
    std::vector<forms::TPanel*> panels;
    for (const QWidget* w : form->Window()->findChildren<QWidget*>()) {
        if (auto* page = ControlOf<forms::TTabSheet>(*form, w)) pages.push_back(page);
        if (auto* panel = ControlOf<forms::TPanel>(*form, w)) panels.push_back(panel);
    }
    int clicked = 0;
    for (const bool uncovered : {false, true}) {
        for (forms::TPanel* panel : panels) panel->SetVisible(!uncovered);
        for (forms::TTabSheet* page : pages) {
            if (page) page->PageControl()->SetActivePage(page);
            clicked += ClickWhatTakesNoClick(*form, page);
        }
    }
    EXPECT_GT(clicked, 0);
}

}  // namespace
