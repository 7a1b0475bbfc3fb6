#pragma once

#include <string_view>
#include <vector>

// The widths the layouts give the labels that size themselves to their text, as the designs
// were measured: one entry a label in the program's expectations file.
namespace label_widths {

struct DesignedWidth {
    std::string_view label;
    int width;  // 0: the design gives none (a result label, empty at start)
};

struct ProgramDesign {
    std::string_view program;
    std::vector<DesignedWidth> main_window;
    // The About box's product name, or empty where the program has no About box.
    std::string_view about_product_name;
};

// The design of this executable's program; null for another program.
const ProgramDesign* DesignOf(std::string_view program);

// The About box's labels; its product name is "Тест" (24 px) or "Тесты" (32 px).
int DesignedProductNameWidth(std::string_view product_name);
inline constexpr int kVersionWidth = 15;

}  // namespace label_widths
