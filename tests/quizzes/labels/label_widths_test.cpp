#include <gtest/gtest.h>

#include <QLabel>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "designed_widths.h"
#include "program.h"
#include "shell/Unit2.h"
#include "support/ui.h"

// Built once, linked into one executable a program (each has its own Unit1).
namespace {

using label_widths::DesignOf;
using testing_ui::Find;

// Within 3 % of the designed width, so a layout keeps the places it was drawn for.
void ExpectNearDesign(const forms::TLabel* label, int designed) {
    const int width = label->Width();
    EXPECT_LE(std::abs(width - designed), designed * 0.03)
        << label->Name() << " \"" << label->Caption() << "\" is " << width << " px wide, designed "
        << designed;
}

TEST(LabelWidths, EveryLabelThatSizesItselfKeepsItsDesignedWidth) {
    const auto* design = DesignOf(label_widths::ProgramName());
    ASSERT_NE(design, nullptr);
    const auto form = label_widths::CreateMainWindow();

    std::set<std::string> listed;
    for (const auto& row : design->main_window) {
        listed.emplace(row.label);
        if (row.width > 0) ExpectNearDesign(Find<forms::TLabel>(*form, row.label), row.width);
    }
    // A label the table does not know would go unmeasured.
    for (const QLabel* label : form->Window()->findChildren<QLabel*>()) {
        if (label->objectName().isEmpty()) continue;
        EXPECT_TRUE(listed.count(label->objectName().toStdString()))
            << label->objectName().toStdString() << " has no designed width here";
    }
}

TEST(LabelWidths, AboutBoxLabelsKeepTheirDesignedWidths) {
    const auto* design = DesignOf(label_widths::ProgramName());
    ASSERT_NE(design, nullptr);
    if (design->about_product_name.empty()) GTEST_SKIP() << "no About box";
    Unit2::TAboutBox about;
    about.ProductName->SetCaption(design->about_product_name);
    ExpectNearDesign(about.ProductName,
                     label_widths::DesignedProductNameWidth(design->about_product_name));
    ExpectNearDesign(about.Version, label_widths::kVersionWidth);
}

}  // namespace
