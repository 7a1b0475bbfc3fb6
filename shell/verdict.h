#pragma once

#include <span>
#include <string_view>

// The words the quizzes' results are written in, and verdict bands over a count of right answers.
namespace shell {

// Each verdict starts with a blank that parts it from the count shown to its left.
inline constexpr std::string_view kExcellent = " Отлично!";
inline constexpr std::string_view kGood = " Хорошо!";
inline constexpr std::string_view kFair = " Удовлетворительно!";
inline constexpr std::string_view kPoor = " Плохо! Учите!";

// What follows the count in the ten-question results; the "10" is text, not the bank's size.
inline constexpr std::string_view kRightOfTen = " правильных ответов из 10 вопросов";

// A verdict band: the counts from `from` up to the band above.
struct Band {
    int from = 0;
    std::string_view verdict;
};

// A rule lists its bands from the top; the first whose lower bound the count reaches decides.
using VerdictRule = std::span<const Band>;

constexpr std::string_view Verdict(VerdictRule rule, int count) {
    for (const Band& band : rule) {
        if (count >= band.from) return band.verdict;
    }
    return rule.back().verdict;
}

}  // namespace shell
