#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "forms/forms.h"
#include "support/ui.h"

namespace {

using namespace forms;

constexpr TFont kWindowFont{.Name = "Times New Roman", .Height = 16, .Bold = true, .Color = clBlue};

// The menu bar keeps the default font and text colour whatever the window's font, set before
// or after the menu, so that its items fit the bar.
TEST(MainMenu, KeepsTheDefaultFontWhateverTheWindowsFont) {
    for (const bool font_first : {true, false}) {
        SCOPED_TRACE(font_first ? "font, then menu" : "menu, then font");
        TForm form("Form1");
        form.SetBounds(100, 100, 400, 200);
        if (font_first) form.SetFont(kWindowFont);
        TMainMenu* menu = form.CreateMenu("MainMenu1");
        menu->Add("N1", "Тест")->Add("N2", "Выход");
        menu->Add("N3", "Помощь")->Add("N4", "Инструкция");
        if (!font_first) form.SetFont(kWindowFont);
        testing_ui::ShowAndActivate(form);

        QMenuBar* bar = menu->Bar();
        EXPECT_EQ(bar->font().pixelSize(), 11);
        EXPECT_FALSE(bar->font().bold());
        EXPECT_EQ(bar->palette().color(QPalette::ButtonText), QColor(Qt::black));
        EXPECT_EQ(bar->palette().color(QPalette::WindowText), QColor(Qt::black));
        // A sky-blue window still has a menu-coloured bar: the far right of it is empty bar.
        form.SetColor(clSkyBlue);
        const QImage image = testing_ui::Grab(form);
        EXPECT_EQ(image.pixelColor(bar->width() - 10, bar->height() / 2),
                  testing_ui::ToQColor(clMenu));
        for (const auto& item : menu->Items()) {
            const QRect r = bar->actionGeometry(item->Action());
            EXPECT_FALSE(r.isEmpty()) << item->Caption();
            EXPECT_LE(r.bottom(), bar->height()) << item->Caption();
        }
    }
}

}  // namespace
