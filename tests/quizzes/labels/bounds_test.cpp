#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>

#include <functional>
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

}  // namespace
