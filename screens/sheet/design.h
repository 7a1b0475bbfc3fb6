#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "screens/design.h"
#include "screens/sheet/rules.h"
#include "shell/answer_sheet.h"

// What a single-sheet program gives its screen: the window, the bank, the controls in creation
// order and the verdict rule. Plain data, checked at compile time.
namespace screens::sheet {

inline constexpr std::string_view kCountCaption = "Число правильных ответов";

// Prompts and options are of question `question`; the buttons give their font in their row.
// Bounds are sheet coordinates.
enum class Role { Prompt, Options, CountButton, ExitButton, CountLabel, VerdictLabel };

using Control = Row<Role>;

struct Design {
    Window window;
    std::span<const shell::Question> bank;
    std::span<const Control> layout;  // in creation order
    VerdictRule rule;
    // Without a font of their own the groups take the window's.
    std::optional<forms::TFont> options_font = looks::kOptions;
};

constexpr bool IsWindowed(Role role) {
    return role == Role::Options || role == Role::CountButton || role == Role::ExitButton;
}

constexpr bool IsButton(Role role) { return role == Role::CountButton || role == Role::ExitButton; }

// Each question has one prompt and one options group; there is one of each other role; names
// are unique; the groups and buttons take the tab orders 0..N+1 once each; the buttons have
// their fonts; every control lies on the sheet itself.
constexpr bool LayoutFits(std::span<const Control> layout, std::span<const shell::Question> bank) {
    const int n = static_cast<int>(bank.size());
    for (const Control& c : layout) {
        const bool of_question = c.role == Role::Prompt || c.role == Role::Options;
        if (of_question != (c.question >= 1 && c.question <= n)) return false;
        if (!of_question && c.question != 0) return false;
        if (IsWindowed(c.role) != (c.tab_order >= 0)) return false;
        if (IsButton(c.role) != c.font.has_value()) return false;
        if (!c.parent.empty()) return false;
    }
    if (!NamesAreUnique(layout)) return false;
    auto count = [&](auto&& match) {
        int found = 0;
        for (const Control& c : layout) found += match(c) ? 1 : 0;
        return found;
    };
    for (int q = 1; q <= n; ++q) {
        for (Role role : {Role::Prompt, Role::Options}) {
            if (count([&](const Control& c) { return c.role == role && c.question == q; }) != 1)
                return false;
        }
    }
    for (Role role : {Role::CountButton, Role::ExitButton, Role::CountLabel, Role::VerdictLabel}) {
        if (count([&](const Control& c) { return c.role == role; }) != 1) return false;
    }
    for (int order = 0; order < n + 2; ++order) {
        if (count([&](const Control& c) { return c.tab_order == order; }) != 1) return false;
    }
    return true;
}

// A well-formed bank, a layout of the shape above and a rule with at least one band.
constexpr bool IsWellFormed(const Design& d) {
    return shell::IsWellFormed(d.bank) && LayoutFits(d.layout, d.bank) && !d.rule.empty();
}

}  // namespace screens::sheet
