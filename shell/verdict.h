#pragma once

#include <span>
#include <string_view>

// The words the quizzes' results are written in, and bands over a count of right answers.
namespace shell {

// Each verdict starts with a blank that parts it from the count shown to its left.
inline constexpr std::string_view kExcellent = " Отлично!";
inline constexpr std::string_view kGood = " Хорошо!";
inline constexpr std::string_view kFair = " Удовлетворительно!";
inline constexpr std::string_view kPoor = " Плохо! Учите!";

// What follows the count in the ten-question results; the "10" is text, not the bank's size.
inline constexpr std::string_view kRightOfTen = " правильных ответов из 10 вопросов";

// A band over a count of right answers: the counts from `from` up to the band above share its
// text, a verdict (or, in the graded quiz, a school mark).
struct Band {
    int from = 0;
    std::string_view text;
};

// A rule lists its bands from the top; the first whose lower bound the count reaches decides.
using VerdictRule = std::span<const Band>;

constexpr std::string_view Verdict(VerdictRule rule, int count) {
    for (const Band& band : rule) {
        if (count >= band.from) return band.text;
    }
    return rule.back().text;
}

}  // namespace shell
