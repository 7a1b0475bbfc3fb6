/*
 * Builds one Probe for whichever window design a form has: callbacks through which a test reads
 * choices, counts and result texts and finds the widgets to press. MakeProbe picks its branch at
 * compile time from the form's base class, and the helpers before it turn controls into widgets,
 * or null where there is none to press. The callbacks refer to the form and the program without
 * owning them, so both must outlive the probe.
 */
#pragma once

// How the random runs read each screen design's window.

#include <QRadioButton>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "forms/forms.h"
#include "probe.h"
#include "screens/graded/form.h"
#include "screens/sheet/form.h"
#include "screens/stepwise/form.h"
#include "screens/tabbed/form.h"

namespace random_input {

template <class T>
T* Named(const forms::TForm& form, std::string_view name) {
    // The cast gives null for a component of another type too, so both cases end in the same
    // exception and callers can use the pointer unchecked.
    auto* found = dynamic_cast<T*>(form.FindComponent(name));
    if (!found) throw std::runtime_error("no control named " + std::string(name));
    return found;
}

// A radio group's options as the pupil sees them, top to bottom.
inline std::vector<QWidget*> OptionsOf(const forms::TControl& group) {
    std::vector<QWidget*> found;
    for (QRadioButton* b : group.Widget()->findChildren<QRadioButton*>()) found.push_back(b);
    // findChildren follows the object tree, not the screen, so the buttons are sorted by height.
    // y() is relative to the parent, which makes the order right only for buttons sharing one.
    std::sort(found.begin(), found.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    return found;
}

// With four options, 0 to 3 give a widget; -1 and 4 give null.
inline QWidget* At(const std::vector<QWidget*>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : nullptr;
}

inline QWidget* InView(forms::TControl* c) {
    // isVisible() is also false while a parent is hidden, so a button on a hidden page counts as
    // absent.
    return c && c->Widget()->isVisible() ? c->Widget() : nullptr;
}

template <class Form>
Probe MakeProbe(Form& form, const Program& program) {
    // The oracle is the expectations file's: how many questions, and what each count earns.
    Probe p;
    p.questions = static_cast<int>(program.right.size());
    // There is one result more than there are questions, as none right has its own; at() throws
    // for a count beyond them.
    p.result_for = [&program](int n) { return program.results.at(static_cast<std::size_t>(n)); };
    if constexpr (std::is_base_of_v<screens::tabbed::TabbedForm, Form>) {
        p.chosen = [&form](int k) { return form.Group(k)->ItemIndex(); };
        p.options_shown = [&form](int k) { return form.Group(k)->Visible(); };
        p.count = [&form] { return static_cast<int>(form.State().CorrectCount()); };
        p.result_text = [&form] { return form.ResultLabel()->Caption(); };
        p.ask_result = [&form] { Named<forms::TMenuItem>(form, "N2")->Click(); };
        p.option = [&form](int k, int i) { return At(OptionsOf(*form.Group(k)), i); };
        p.options = [&form](int k) { return static_cast<int>(OptionsOf(*form.Group(k)).size()); };
    } else if constexpr (std::is_base_of_v<screens::stepwise::StepwiseForm, Form>) {
        p.chosen = [&form](int k) { return form.Group(k)->ItemIndex(); };
        p.options_shown = [&form](int k) { return form.Group(k)->Visible(); };
        p.count = [&form] { return static_cast<int>(form.State().CorrectCount()); };
        // The prompt label shows a question's prompt, or the result line in its place.
        p.result_text = [&form, &program] {
            // A caption equal to any prompt means no result is showing and reads as empty, so
            // moving between questions is not taken for a new result.
            const std::string text = form.Prompt()->Caption();
            for (std::string_view prompt : program.prompts) {
                if (text == prompt) return std::string();
            }
            return text;
        };
        p.option = [&form](int k, int i) { return At(OptionsOf(*form.Group(k)), i); };
        p.options = [&form](int k) { return static_cast<int>(OptionsOf(*form.Group(k)).size()); };
        // This design sets no ask_result, so the test can get a result only by pressing this
        // button while it is in view.
        p.result_control = [&form] { return InView(form.ResultButton()); };
        p.next_control = [&form] { return InView(form.Link()); };
    } else if constexpr (std::is_base_of_v<screens::graded::GradedForm, Form>) {
        auto buttons = [&form](int k) {
            std::vector<forms::TRadioButton*> found;
            // The next question's first button ends the range: if questions 2 and 3 start at
            // buttons 4 and 7, question 2 has 4, 5 and 6, and its option 0 is button 4. The last
            // question needs a valid start after it as well.
            for (int n = form.State().FirstButton(k); n < form.State().FirstButton(k + 1); ++n)
                found.push_back(form.OptionButton(n));
            return found;
        };
        // The helper is captured by value because it is a local that ends with MakeProbe.
        p.chosen = [buttons](int k) {
            const auto options = buttons(k);
            for (std::size_t i = 0; i < options.size(); ++i) {
                if (options[i]->Checked()) return static_cast<int>(i);
            }
            // The test takes -1 for a question not yet answered.
            return -1;
        };
        p.options_shown = [&form](int k) { return form.Box(k)->Visible(); };
        p.count = [&form] { return static_cast<int>(form.State().CorrectCount()); };
        p.result_text = [&form] { return form.MarkLabel()->Caption(); };
        p.ask_result = [&form] { form.ShowResult(); };
        // Lets the checker accept options that open again, provided all do so together, cleared
        // and with the count at 0.
        p.restarts = true;
        p.option = [buttons](int k, int i) {
            const auto options = buttons(k);
            return i >= 0 && i < static_cast<int>(options.size())
                       ? options[static_cast<std::size_t>(i)]->Widget()
                       : nullptr;
        };
        p.options = [buttons](int k) { return static_cast<int>(buttons(k).size()); };
        p.restart = [&form] { form.Restart(); };
    } else {
        // A form of any other design fails to compile here rather than being read as a sheet.
        static_assert(std::is_base_of_v<screens::sheet::SheetForm, Form>);
        p.chosen = [&form](int k) { return form.Group(k)->ItemIndex(); };
        p.options_shown = [&form](int k) { return form.Group(k)->Visible(); };
        p.count = [&form] { return static_cast<int>(form.State().CorrectCount()); };
        p.result_text = [&form] {
            const std::string count = form.CountLabel()->Caption();
            const std::string verdict = form.VerdictLabel()->Caption();
            // "7" and "Good" read as "7|Good", the form in which ThisProgram joins the expected
            // texts.
            return count.empty() && verdict.empty() ? std::string() : count + "|" + verdict;
        };
        p.ask_result = [&form] { form.CountButton()->Click(); };
        p.option = [&form](int k, int i) { return At(OptionsOf(*form.Group(k)), i); };
        p.options = [&form](int k) { return static_cast<int>(OptionsOf(*form.Group(k)).size()); };
        // The pupil presses this control when it is set; the checker's own requests go through
        // ask_result.
        p.result_control = [&form] { return InView(form.CountButton()); };
    }
    return p;
}

}  // namespace random_input
