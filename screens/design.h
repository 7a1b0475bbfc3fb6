#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "forms/values.h"

namespace forms {
class TObject;
}

// The words every screen's design is written in, plain data for constexpr tables: a window, its
// controls as rows in creation order, its menu as rows, and the looks the screens share. Each
// screen gives its own roles and checks at compile time the shape it relies on.
namespace screens {

struct Window {
    std::string_view caption;
    forms::TRect bounds;  // outer, on the screen: frame, caption and menu bar included
    forms::TColor color = forms::clSkyBlue;
    forms::TFont font = {};  // "MS Sans Serif", 8 pt
    // Where the view starts when the content is larger than the window.
    int scroll_left = 0, scroll_top = 0;
};

inline constexpr int kNoTabStop = -1;

// One control. Its role, one of its screen's, decides its kind and most of its look.
template <class Role>
struct Row {
    std::string_view name;
    Role role{};
    std::string_view parent = {};  // empty: the window
    forms::TRect bounds = {};      // in the parent's client area; a label's size follows its text
    int tab_order = kNoTabStop;    // among the controls of the same parent
    int question = 0;              // the bank's question whose text it shows, from 1
    std::optional<forms::TFont> font = {};  // where the role's look leaves it to the program
    std::string_view text = {};             // a caption the bank does not give
};

// A menu item under `parent` (empty: on the menu bar), created in table order; an item without a
// handler only opens its drop-down.
struct MenuRow {
    std::string_view name;
    std::string_view caption;
    std::string_view parent = {};
};

// One event handler of a program's form, bound to the click of the control or menu item `name`.
template <class Form>
struct Handler {
    std::string_view name;
    void (Form::*click)(forms::TObject*) = nullptr;
};

// The number N of a name "<prefix>N" (N from 1), or 0 for any other name.
constexpr int NumberIn(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name[prefix.size()] == '0')
        return 0;
    int n = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9' || n > 9999) return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

template <class Role>
constexpr bool NamesAreUnique(std::span<const Row<Role>> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name.empty()) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].name == rows[i].name) return false;
        }
    }
    return true;
}

// Names are unique and every parent comes before its items.
constexpr bool IsWellFormed(std::span<const MenuRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name.empty()) return false;
        bool parent_seen = rows[i].parent.empty();
        for (std::size_t j = 0; j < i; ++j) {
            if (rows[j].name == rows[i].name) return false;
            if (rows[j].name == rows[i].parent) parent_seen = true;
        }
        if (!parent_seen) return false;
    }
    return true;
}

// Every handler is bound to a control of the layout or an item of the menu, each named once.
template <class Role, class Form>
constexpr bool HandlersFit(std::span<const Row<Role>> layout, std::span<const MenuRow> menu,
                           std::span<const Handler<Form>> handlers) {
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        int found = 0;
        for (const Row<Role>& c : layout) found += c.name == handlers[i].name ? 1 : 0;
        for (const MenuRow& m : menu) found += m.name == handlers[i].name ? 1 : 0;
        if (found != 1) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (handlers[j].name == handlers[i].name) return false;
        }
    }
    return true;
}

// What the screens' designs share.
namespace looks {

constexpr forms::TFont TimesBold(int height, forms::TColor colour) {
    return {.Name = "Times New Roman",
            .Height = height,
            .Bold = true,
            .Color = colour,
            .Charset = forms::TFontCharset::RUSSIAN_CHARSET};
}

inline constexpr forms::TFont kPrompt = TimesBold(19, forms::clYellow);
inline constexpr forms::TFont kOptions = TimesBold(16, forms::clBlue);
constexpr forms::TFont Result(int height) { return TimesBold(height, forms::clRed); }
inline constexpr forms::TFont kResult = Result(21);

inline constexpr std::string_view kExit = "Выход";
inline constexpr std::string_view kTestMenu = "Тест";
inline constexpr std::string_view kResultItem = "Результат";
inline constexpr std::string_view kHelpMenu = "Помощь";
inline constexpr std::string_view kInstructionsItem = "Инструкция";
inline constexpr std::string_view kAboutItem = "О программе";

}  // namespace looks

}  // namespace screens
