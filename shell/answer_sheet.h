#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr int kMaxOptions = 4;

// One question of a bank: its options top to bottom and the 0-based position of the right one.
// Two options may read the same; only the position decides.
struct Question {
    int number = 0;
    std::string_view prompt;
    std::array<std::string_view, kMaxOptions> options{};
    int correct = 0;

    constexpr int OptionCount() const {
        int n = 0;
        while (n < kMaxOptions && !options[static_cast<std::size_t>(n)].empty()) ++n;
        return n;
    }
    constexpr std::span<const std::string_view> Options() const {
        return {options.data(), static_cast<std::size_t>(OptionCount())};
    }
};

// A bank is numbered 1..N in order; every question has 2 to 4 options and one of them right.
constexpr bool IsWellFormed(std::span<const Question> bank) {
    int number = 0;
    for (const Question& q : bank) {
        if (q.number != ++number || q.prompt.empty()) return false;
        const int n = q.OptionCount();
        if (n < 2 || q.correct < 0 || q.correct >= n) return false;
        for (int i = n; i < kMaxOptions; ++i) {
            if (!q.options[static_cast<std::size_t>(i)].empty()) return false;
        }
    }
    return number > 0;
}

// One score cell per question, each 0 or 1. A mark overwrites its cell; the correct count is
// summed afresh on every request.
class AnswerSheet {
public:
    explicit AnswerSheet(int questions) : cells_(static_cast<std::size_t>(questions), 0) {}

    // question is 1-based; chosen and correct are 0-based positions.
    void Mark(int question, int chosen, int correct) {
        std::int32_t& cell = cells_.at(static_cast<std::size_t>(question - 1));
        cell = 0;
        if (chosen == correct) cell = 1;
    }
    std::int32_t Cell(int question) const {
        return cells_.at(static_cast<std::size_t>(question - 1));
    }
    std::int32_t CorrectCount() const {
        std::int32_t sum = 0;
        for (std::int32_t cell : cells_) sum += cell;
        return sum;
    }
    int Size() const { return static_cast<int>(cells_.size()); }

private:
    std::vector<std::int32_t> cells_;
};

}  // namespace shell
