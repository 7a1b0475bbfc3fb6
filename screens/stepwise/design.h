#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "screens/design.h"
#include "screens/stepwise/rules.h"
#include "shell/answer_sheet.h"

// What a step-by-step program gives its screen: window settings, its menu, the looks of its
// controls, the question bank and the layout in creation order. Plain data, checked at compile
// time.
namespace screens::stepwise {

// Every control has the same font but for its colour, which goes by its kind; a row's own font
// stands instead.
struct Styles {
    forms::TFont font;
    forms::TColor labels;
    forms::TColor groups;
    forms::TColor buttons;
};

// A control's role decides its text and whether it is shown at start.
enum class Role {
    Prompt,  // the prompt label: question 1's prompt, later the others and the result
    Link,    // "Следующий вопрос"
    Group,   // the options of question 11 - N, for RadioGroupN
    ResultButton,  // "Результат тестирования", hidden until the last question is reached
    ExitButton,  // "Выход"
};

using Control = Row<Role>;

struct Design {
    Window window;
    std::span<const MenuRow> menu;  // built first, before the window settings and controls
    Styles styles;
    std::span<const shell::Question> bank;
    std::span<const Control> layout;  // in creation order
};

inline constexpr std::string_view kLinkCaption = "Следующий вопрос";
inline constexpr std::string_view kResultCaption = "Результат тестирования";

// RadioGroupN's N, or 0 for any other name.
constexpr int GroupNumber(std::string_view name) { return NumberIn(name, "RadioGroup"); }

// The screen relies on this shape: Label1 the prompt and Label2 the link, neither with a tab order
// of its own (the screen puts the link right after the exit button); the
// ten groups created in the order RadioGroup1 .. RadioGroup10 (so each earlier question lies in
// front), sharing left edge, width and bottom edge, their tops at most 8 pixels apart, so that
// a group behind shows no more than its empty caption strip; one result and one exit button;
// distinct tab orders; every control on the window itself.
constexpr bool IsStepwiseLayout(std::span<const Control> layout) {
    int prompts = 0, links = 0, groups = 0, results = 0, exits = 0;
    const Control* first_group = nullptr;
    int lowest_top = 0, highest_top = 0;
    if (!NamesAreUnique(layout)) return false;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const Control& c = layout[i];
        if (c.bounds.Width <= 0 || c.bounds.Height <= 0 || !c.parent.empty()) return false;
        const bool focusable = c.role != Role::Prompt && c.role != Role::Link;
        if (focusable != (c.tab_order != kNoTabStop)) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (focusable && layout[j].tab_order == c.tab_order) return false;
        }
        switch (c.role) {
            case Role::Prompt:
                ++prompts;
                if (c.name != "Label1") return false;
                break;
            case Role::Link:
                ++links;
                if (c.name != "Label2") return false;
                break;
            case Role::Group:
                if (GroupNumber(c.name) != ++groups) return false;
                if (!first_group) {
                    first_group = &c;
                    lowest_top = highest_top = c.bounds.Top;
                }
                if (c.bounds.Left != first_group->bounds.Left ||
                    c.bounds.Width != first_group->bounds.Width ||
                    c.bounds.Bottom() != first_group->bounds.Bottom())
                    return false;
                lowest_top = std::min(lowest_top, c.bounds.Top);
                highest_top = std::max(highest_top, c.bounds.Top);
                break;
            case Role::ResultButton:
                ++results;
                if (c.name != "Button1" && c.name != "Button2") return false;
                break;
            case Role::ExitButton:
                ++exits;
                if (c.name != "Button1" && c.name != "Button2") return false;
                break;
        }
    }
    return prompts == 1 && links == 1 && groups == kQuestions && results == 1 && exits == 1 &&
           highest_top - lowest_top <= 8;
}

// A bank of ten questions, a layout of the shape above and a menu whose parents come first.
constexpr bool IsWellFormed(const Design& d) {
    return d.bank.size() == static_cast<std::size_t>(kQuestions) && shell::IsWellFormed(d.bank) &&
           IsStepwiseLayout(d.layout) && screens::IsWellFormed(d.menu);
}

}  // namespace screens::stepwise
