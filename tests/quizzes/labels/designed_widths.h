#pragma once

#include <span>
#include <string_view>

// The widths the layouts give the labels that size themselves to their text, as the designs
// were measured: one row a label, written from the designs rather than from the programs.
namespace label_widths {

struct DesignedWidth {
    std::string_view label;
    int width;  // 0: the design gives none (a result label, empty at start)
};

struct ProgramDesign {
    std::string_view program;
    std::span<const DesignedWidth> main_window;
    // The About box's product name, or empty where the program has no About box.
    std::string_view about_product_name;
};

const ProgramDesign* DesignOf(std::string_view program);

// The About box's labels; its product name is "Тест" (24 px) or "Тесты" (32 px).
int DesignedProductNameWidth(std::string_view product_name);
inline constexpr int kVersionWidth = 15;

}  // namespace label_widths
