#include "program.h"

#include "support/expectations.h"

namespace {

// The window's frame, its title bar and its menu bar, which the client area leaves out.
constexpr int kFrame = 8, kTitle = 19, kMenuBar = 19;

Expectations Build(const expectations::File& file) {
    const auto stepwise = file["stepwise"];
    const QRect outer = file["outer"].Rect();
    const auto bank = file.Bank();
    Expectations e{
        .program = file.Program(),
        .caption = file["caption"].Text(),
        .client_width = outer.width() - kFrame,
        .client_height = outer.height() - kFrame - kTitle - kMenuBar,
        .key = file.PerQuestion<10>(file.Rights()),
        .options = file.PerQuestion<10>(file.OptionCounts()),
        .result_button = stepwise["result_button"].Text(),
        .exit_button = stepwise["exit_button"].Text(),
        .strip = stepwise["strip"].Int(),
        .scoring = {},
        .texts = {},
    };
    // Each choice scores exactly when it is the bank's right option.
    for (const auto& place : stepwise["scoring"].Elements()) {
        const int question = place[0].Int(), option = place[1].Int();
        file.BankText(place);  // a place the bank has
        e.scoring.push_back(
            {question, option, bank[static_cast<std::size_t>(question - 1)].right == option});
    }
    for (const auto& question : stepwise["texts"].Elements()) {
        const int k = question.Int();
        if (k < 1 || k > static_cast<int>(bank.size())) question.Fail("names no question");
        e.texts.push_back({k, bank[static_cast<std::size_t>(k - 1)].options});
    }
    return e;
}

}  // namespace

const Expectations& Expected() {
    static const Expectations e = expectations::Read(QUIZ_EXPECTATIONS, Build);
    return e;
}
