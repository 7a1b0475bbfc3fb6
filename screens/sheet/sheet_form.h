#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "forms/forms.h"
#include "screens/sheet/rules.h"
#include "shell/answer_sheet.h"

// The single-sheet quiz: every question of the bank on one scrolling sheet, a count button that
// writes the correct count and its verdict into two labels, and an exit button.
namespace screens::sheet {

using forms::TFont;

inline constexpr std::string_view kCountCaption = "Число правильных ответов";
inline constexpr std::string_view kExitCaption = "Выход";

// The look every single-sheet quiz shares.
inline constexpr TFont kPromptFont{.Name = "Times New Roman",
                                   .Height = 19,
                                   .Bold = true,
                                   .Color = forms::clYellow,
                                   .Charset = forms::TFontCharset::RUSSIAN_CHARSET};
inline constexpr TFont kOptionsFont{.Name = "Times New Roman",
                                    .Height = 16,
                                    .Bold = true,
                                    .Color = forms::clBlue,
                                    .Charset = forms::TFontCharset::RUSSIAN_CHARSET};
inline constexpr TFont kResultFont{.Name = "Times New Roman",
                                   .Height = 21,
                                   .Bold = true,
                                   .Color = forms::clRed,
                                   .Charset = forms::TFontCharset::RUSSIAN_CHARSET};

struct WindowSettings {
    std::string_view caption;
    int left = 0, top = 0, width = 0, height = 0;  // outer bounds on the screen
    forms::TColor color = forms::clSkyBlue;
    TFont font = {};
    // Where the view starts before it moves to show the focused button.
    int scroll_left = 0, scroll_top = 0;
};

enum class Role { Prompt, Options, CountButton, ExitButton, CountLabel, VerdictLabel };

// One control of the sheet, a row of its layout table. Bounds are sheet coordinates; a label's
// size follows its text.
struct Control {
    std::string_view name;
    Role role = Role::Prompt;
    forms::TRect bounds;
    int question = 0;    // prompts and options groups: the question's number
    int tab_order = -1;  // options groups and buttons
};

struct Design {
    WindowSettings window;
    std::span<const shell::Question> bank;
    std::span<const Control> layout;  // in creation order
    TFont count_button_font;
    TFont exit_button_font;
    VerdictRule rule;
    // Without a font of their own the groups take the window's.
    std::optional<TFont> options_font = kOptionsFont;
};

constexpr bool IsWindowed(Role role) {
    return role == Role::Options || role == Role::CountButton || role == Role::ExitButton;
}

// Each question has one prompt and one options group; there is one of each other role; names
// are unique; the groups and buttons take the tab orders 0..N+1 once each.
constexpr bool LayoutFits(std::span<const Control> layout, std::span<const shell::Question> bank) {
    const int n = static_cast<int>(bank.size());
    for (const Control& c : layout) {
        const bool of_question = c.role == Role::Prompt || c.role == Role::Options;
        if (of_question != (c.question >= 1 && c.question <= n)) return false;
        if (!of_question && c.question != 0) return false;
        if (IsWindowed(c.role) != (c.tab_order >= 0)) return false;
        if (c.name.empty()) return false;
    }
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
    for (const Control& c : layout) {
        if (count([&](const Control& d) { return d.name == c.name; }) != 1) return false;
    }
    for (int order = 0; order < n + 2; ++order) {
        if (count([&](const Control& c) { return c.tab_order == order; }) != 1) return false;
    }
    return true;
}

// The main window of a single-sheet quiz, built from its design.
class SheetForm : public forms::TForm {
public:
    explicit SheetForm(const Design& design);

protected:
    // Marks question k from its group's choice and hides the group; everything else stays put.
    void Answer(int question);
    // Writes the correct count and its verdict into the two labels.
    void ShowResult();

    // The controls a program binds its handlers to; question is 1-based.
    forms::TRadioGroup* Group(int question) const {
        return groups_.at(static_cast<std::size_t>(question - 1));
    }
    forms::TButton* CountButton() const { return count_button_; }
    forms::TButton* ExitButton() const { return exit_button_; }

private:
    void FocusAfterAnswer(int question);

    SheetState state_;
    std::vector<forms::TRadioGroup*> groups_;  // by question
    forms::TButton* count_button_ = nullptr;
    forms::TButton* exit_button_ = nullptr;
    forms::TLabel* count_label_ = nullptr;
    forms::TLabel* verdict_label_ = nullptr;
};

}  // namespace screens::sheet
