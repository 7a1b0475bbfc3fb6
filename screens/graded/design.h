#pragma once

#include <array>
#include <span>
#include <string_view>

#include "screens/design.h"
#include "screens/graded/rules.h"
#include "screens/picture/tiling.h"
#include "shell/answer_sheet.h"

// What a graded program gives its screen: the window, the bank, the controls in creation order,
// the menu and the page shown at start. Plain data, checked at compile time.
namespace screens::graded {

inline constexpr int kPanelColumns = 2;

enum class Role {
    MarkCaption,  // the words before the mark, its row's text, on the window
    Mark,         // the school mark, empty at start, on the window
    Pages,        // the page control, on the window
    Page,         // question k's page, on the page control; its tab reads "k вопрос"
    Prompt,       // question k's prompt, on its page
    Box,          // the caption-less group box of question k's options, on its page
    Option,       // "RadioButton<n>", numbered through the bank, in its question's box
    Picture,      // the photograph, stretched over its area, followed by its cover panels
    Cover,        // cover panel k, "Panel<k>", over the picture
};

using Control = Row<Role>;

struct Design {
    Window window;
    std::span<const shell::Question> bank;
    std::span<const Control> layout;  // in creation order
    std::span<const MenuRow> menu;    // made after the controls
    int opens_on = 1;                 // the question whose page is shown at start
    // The menu item of the result command, inside a drop-down: where a screen reader is told to
    // look once every question is answered.
    std::string_view result_item;
};

// The row of the menu item `name`, or null.
constexpr const MenuRow* MenuItem(std::span<const MenuRow> menu, std::string_view name) {
    for (const MenuRow& row : menu) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// The shape the screen relies on: the mark's caption (with its text) and the mark, each with its
// font; one page control; a page per question in order, each followed by its prompt (with its
// font) and its box, then that question's option buttons in the box, each of its options once;
// the picture, then Panel1 .. PanelN tiling it two a row; names unique; the result item in a
// drop-down of the menu.
constexpr bool IsWellFormed(const Design& d) {
    const int n = static_cast<int>(d.bank.size());
    if (!shell::IsWellFormed(d.bank) || d.opens_on < 1 || d.opens_on > n) return false;
    if (!NamesAreUnique(d.layout) || !screens::IsWellFormed(d.menu)) return false;
    const MenuRow* result = MenuItem(d.menu, d.result_item);
    if (!result || result->parent.empty()) return false;
    int captions = 0, marks = 0, pages = 0, covers = 0;
    bool prompted = false;  // the page last made has its prompt
    std::string_view page_control, page, box;
    std::array<int, shell::kMaxOptions> made{};
    std::array<picture::Tile, 64> tiles{};
    const Control* picture = nullptr;
    // Each question's options are made once each, checked when the next page or the picture
    // begins.
    auto options_complete = [&] {
        if (pages == 0) return true;
        const int options = d.bank[static_cast<std::size_t>(pages - 1)].OptionCount();
        for (int p = 0; p < shell::kMaxOptions; ++p) {
            if (made[static_cast<std::size_t>(p)] != (p < options ? 1 : 0)) return false;
        }
        return !box.empty();
    };
    for (const Control& c : d.layout) {
        const bool on_window = c.parent.empty();
        if (picture && c.role != Role::Cover) return false;  // the panels follow the picture
        switch (c.role) {
            case Role::MarkCaption:
            case Role::Mark:
                ++(c.role == Role::Mark ? marks : captions);
                if (!on_window || !c.font) return false;
                if ((c.role == Role::MarkCaption) == c.text.empty()) return false;
                break;
            case Role::Pages:
                if (!page_control.empty() || !on_window) return false;
                page_control = c.name;
                break;
            case Role::Page:
                if (page_control.empty() || c.parent != page_control) return false;
                if (!options_complete() || c.question != ++pages || pages > n) return false;
                page = c.name;
                prompted = false;
                box = {};
                made = {};
                break;
            case Role::Prompt:
                // The prompt names its box for screen readers, so it comes first, once a page.
                if (pages == 0 || prompted || !box.empty()) return false;
                if (c.question != pages || c.parent != page || !c.font) return false;
                prompted = true;
                break;
            case Role::Box:
                if (!prompted || c.question != pages || c.parent != page || !box.empty())
                    return false;
                box = c.name;
                break;
            case Role::Option: {
                if (c.question != pages || box.empty() || c.parent != box) return false;
                const int position = NumberIn(c.name, "RadioButton") - FirstButton(d.bank, pages);
                if (position < 0 ||
                    position >= d.bank[static_cast<std::size_t>(pages - 1)].OptionCount())
                    return false;
                ++made[static_cast<std::size_t>(position)];
                break;
            }
            case Role::Picture:
                if (!on_window || !options_complete()) return false;
                picture = &c;
                break;
            case Role::Cover:
                if (!picture || !on_window || c.question != ++covers || covers > n) return false;
                if (covers > static_cast<int>(tiles.size())) return false;
                if (NumberIn(c.name, "Panel") != covers) return false;
                tiles[static_cast<std::size_t>(covers - 1)] = picture::TileOf(c.bounds);
                break;
        }
    }
    return captions == 1 && marks == 1 && pages == n && picture && covers == n &&
           picture::TilesExactly(picture::TileOf(picture->bounds),
                                 std::span(tiles).first(static_cast<std::size_t>(n)),
                                 kPanelColumns);
}

}  // namespace screens::graded
