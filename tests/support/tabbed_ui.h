#pragma once

// Driving and reading a tabbed quiz window the way a pupil meets it: tabs clicked (scrolling the
// tab row with its arrows when a tab is out of sight), options clicked, the menu used, pixels read.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "screens/tabbed/form.h"
#include "support/ui.h"

namespace tabbed_test {

inline bool TabInSight(QTabBar* bar, int index) {
    int right_edge = bar->width();
    if (auto* left = bar->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton"));
        left && left->isVisible()) {
        right_edge = left->x();
    }
    const QPoint centre = bar->tabRect(index).center();
    return centre.x() >= 0 && centre.x() < right_edge;
}

// Opens page k through its tab.
inline void ClickTab(forms::TPageControl* pages, int k) {
    auto* bar = pages->Widget()->findChild<QTabBar*>();
    if (!bar) throw std::runtime_error("page control without a tab row");
    const int index = k - 1;
    for (int step = 0; step < 20 && !TabInSight(bar, index); ++step) {
        const bool forward = bar->tabRect(index).center().x() >= 0;
        auto* arrow = bar->findChild<QToolButton*>(forward ? QStringLiteral("ScrollRightButton")
                                                           : QStringLiteral("ScrollLeftButton"));
        if (!arrow) throw std::runtime_error("tab out of sight and no arrow to scroll");
        testing_ui::ClickAt(*pages->Form(), testing_ui::CentreInWindow(arrow));
    }
    if (!TabInSight(bar, index)) throw std::runtime_error("tab " + std::to_string(k) + " unseen");
    testing_ui::ClickAt(*pages->Form(), testing_ui::InWindow(bar, bar->tabRect(index).center()));
}

// Opens page k and chooses option `option` (0-based) there.
inline void AnswerThroughWindow(screens::tabbed::TabbedForm& form, int k, int option) {
    ClickTab(form.Pages(), k);
    testing_ui::ClickOption(form.Group(k), option);
}

inline std::string ResultAfterRequest(screens::tabbed::TabbedForm& form) {
    testing_ui::TriggerMenu(form, "N2");
    return form.ResultLabel()->Caption();
}

inline QRect SurfaceRect(const forms::TControl* control) {
    const forms::TRect r = control->BoundsRect();
    return {r.Left, r.Top, r.Width, r.Height};
}

}  // namespace tabbed_test
