/*
 * Fills kProgram, the record that the graded program's tests compare the window with, from the
 * file QUIZ_EXPECTATIONS names. Build takes the single values over, turns the colour's name into a
 * value through Colour, then copies the question bank page by page, and finds options with equal
 * captions itself instead of reading them from the file. A value that doesn't fit is reported by
 * Fail on the entry it came from.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "program.h"
#include "support/expectations.h"

namespace graded_program {

namespace {

// The form layer's colours by the names the design gives them.
forms::TColor Colour(const expectations::Value& v) {
    static constexpr std::pair<std::string_view, forms::TColor> kNamed[] = {
        {"clBlack", forms::clBlack},     {"clWhite", forms::clWhite},
        {"clRed", forms::clRed},         {"clBlue", forms::clBlue},
        {"clYellow", forms::clYellow},   {"clSkyBlue", forms::clSkyBlue},
        {"clBtnFace", forms::clBtnFace}, {"clMenu", forms::clMenu},
    };
    const std::string_view name = v.Text();
    for (const auto& [named, colour] : kNamed) {
        if (named == name) return colour;
    }
    // Fail must not return: no colour is given back after it.
    v.Fail("names no colour of the form layer");
}

// Expected keeps string views, so the text behind them has to live as long as kProgram does.
Expected Build(const expectations::File& file) {
    const auto graded = file["graded"];
    Expected e{
        .program = file.Program(),
        .caption = file["caption"].Text(),
        .outer = file["outer"].Rect(),
        .color = Colour(graded["color"]),
        .first_page = graded["first_page"].Int(),
        .help_item = file["menu"]["instructions_caption"].Text(),
        .help_text = graded["help"].Text(),
        .pages = {},
        .right = file.PerQuestion<kQuestions>(file.Rights()),
        .twins = {},
        .made_last = {},
        .image = graded["image_size"].Extent(),
        .photograph = graded["photograph"].Extent(),
    };
    if (e.first_page < 1 || e.first_page > kQuestions)
        graded["first_page"].Fail("names no question");
    const auto bank = file.Bank();
    constexpr std::size_t questions = kQuestions, options_each = kOptions;
    for (std::size_t q = 0; q < questions; ++q) {
        const auto& options = bank[q].options;
        // Checked before the copy below, since a page has room for exactly kOptions captions.
        if (options.size() != options_each) {
            file["bank"][static_cast<int>(q)]["options"].Fail(
                "has " + std::to_string(options.size()) + " options, not " +
                std::to_string(kOptions));
        }
        Page& page = e.pages[q];
        page.prompt = bank[q].prompt;
        std::copy(options.begin(), options.end(), page.options.begin());
        for (std::size_t a = 0; a < options_each; ++a) {
            // Starting at a + 1 gives a pair once, upper option first. Equal captions at places 0
            // and 2 of the fourth question give {4, 0, 2}.
            for (std::size_t b = a + 1; b < options_each; ++b) {
                if (options[a] == options[b])
                    e.twins.push_back(
                        {static_cast<int>(q) + 1, static_cast<int>(a), static_cast<int>(b)});
            }
        }
    }
    for (const auto& place : graded["made_last"].Elements()) {
        file.BankText(place);  // a place the bank has
        e.made_last.push_back({place[0].Int(), place[1].Int()});
    }
    return e;
}

}  // namespace

const Expected kProgram = expectations::Read(QUIZ_EXPECTATIONS, Build);

}  // namespace graded_program
