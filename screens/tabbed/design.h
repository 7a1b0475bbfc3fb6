#pragma once

#include <array>
#include <span>
#include <string_view>

#include "screens/design.h"
#include "screens/picture/tiling.h"
#include "screens/tabbed/rules.h"
#include "shell/answer_sheet.h"

// What a tabbed picture-reveal program gives its screen: the window, its menu, the bank and the
// controls in creation order. Plain data, checked at compile time.
namespace screens::tabbed {

enum class Role {
    Result,      // the result label, on the window; empty at start, sized to its text
    Pages,       // the page control, on the window
    Page,        // question k's page, on the page control; its tab reads "k вопрос"
    Prompt,      // question k's prompt, on its page
    Options,     // question k's options, on its page
    ExitButton,  // "Выход", on the window
    Picture,     // the photograph, on the window, followed by its ten cover panels
    Cover,       // cover panel k, "Panel<k>", over the picture
};

using Control = Row<Role>;

struct Design {
    Window window;
    std::span<const MenuRow> menu;  // built first, before the window settings and the controls
    std::span<const shell::Question> bank;
    std::span<const Control> layout;  // in creation order
    bool stretch = false;  // off: the photograph drawn at its own size from its area's corner
};

// The cover panels' tiles in number order; the check below makes sure there are ten.
constexpr std::array<picture::Tile, kQuestions> CoverTiles(std::span<const Control> layout) {
    std::array<picture::Tile, kQuestions> tiles{};
    std::size_t k = 0;
    for (const Control& c : layout) {
        if (c.role == Role::Cover && k < tiles.size()) tiles[k++] = picture::TileOf(c.bounds);
    }
    return tiles;
}

// The screen relies on this shape: one result label and one exit button, each with its font;
// one page control taking the focus; the ten pages on it in question order, each followed by
// its question's prompt and options (the options the page's one tab stop); the picture, then
// Panel1 .. Panel10 tiling it as two rows of five; names unique.
constexpr bool IsTabbedLayout(std::span<const Control> layout) {
    if (!NamesAreUnique(layout)) return false;
    int results = 0, exits = 0, pictures = 0, covers = 0, pages = 0;
    std::string_view page_control;
    std::string_view page;  // the page last created
    std::array<int, kQuestions> prompts{}, options{};
    const Control* picture = nullptr;
    for (const Control& c : layout) {
        const bool on_window = c.parent.empty();
        if (c.role == Role::Cover) {
            if (!picture || !on_window || c.question != ++covers) return false;
            if (NumberIn(c.name, "Panel") != covers) return false;
            continue;
        }
        if (picture && covers < kQuestions) return false;  // the panels follow the picture
        switch (c.role) {
            case Role::Result:
            case Role::ExitButton:
                ++(c.role == Role::Result ? results : exits);
                if (!on_window || !c.font) return false;
                if ((c.role == Role::ExitButton) != (c.tab_order != kNoTabStop)) return false;
                break;
            case Role::Pages:
                if (!page_control.empty() || !on_window || c.tab_order == kNoTabStop) return false;
                page_control = c.name;
                break;
            case Role::Page:
                if (page_control.empty() || c.parent != page_control) return false;
                if (c.question != ++pages) return false;
                page = c.name;
                break;
            case Role::Prompt:
            case Role::Options: {
                if (c.question < 1 || c.question > kQuestions || c.question != pages) return false;
                if (c.parent != page) return false;
                const bool is_options = c.role == Role::Options;
                // The page's one tab stop is its options; both take the screen's shared looks.
                if (c.tab_order != (is_options ? 0 : kNoTabStop) || c.font) return false;
                ++(is_options ? options : prompts)[static_cast<std::size_t>(c.question - 1)];
                break;
            }
            case Role::Picture:
                if (!on_window || picture) return false;
                picture = &c;
                ++pictures;
                break;
            case Role::Cover:
                break;
        }
    }
    for (std::size_t k = 0; k < kQuestions; ++k) {
        if (prompts[k] != 1 || options[k] != 1) return false;
    }
    return results == 1 && exits == 1 && pictures == 1 && pages == kQuestions &&
           covers == kQuestions &&
           IsCoverGrid(picture::TileOf(picture->bounds), CoverTiles(layout));
}

// The screen tells a pupil who has answered everything where the result is: "Результат" in the
// menu "Тест".
constexpr bool HasResultItem(std::span<const MenuRow> menu) {
    for (const MenuRow& item : menu) {
        if (item.caption != looks::kResultItem) continue;
        for (const MenuRow& top : menu) {
            if (top.name == item.parent && top.parent.empty() && top.caption == looks::kTestMenu)
                return true;
        }
    }
    return false;
}

constexpr bool IsWellFormed(const Design& d) {
    return screens::IsWellFormed(d.menu) && HasResultItem(d.menu) && IsTabbedBank(d.bank) &&
           IsTabbedLayout(d.layout);
}

}  // namespace screens::tabbed
