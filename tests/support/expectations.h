#pragma once

// A program's expectations as its data file under tests/expectations gives them, written from
// its design and apart from its code. Every harness reads the same file; a file that is missing,
// malformed or lacks what a test asks for stops the test naming the file and the value.

#include <QJsonValue>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/qt_printers.h"

namespace expectations {

class File;

// One value of the file, named by its place in it ("bank[3].options") for the messages.
class Value {
public:
    Value(const File& file, QJsonValue value, std::string where);

    Value operator[](std::string_view key) const;  // a member, which must be there
    Value operator[](int i) const;                 // an element, which must be there
    bool IsNull() const { return value_.isNull(); }
    int Size() const;  // of an array
    std::vector<Value> Elements() const;

    int Int() const;
    bool Bool() const;
    std::string_view Text() const;  // lives as long as the program
    std::vector<std::string_view> Texts() const;
    // An object of numbers, member by member (sorted by name: the file's order is not kept).
    std::vector<std::pair<std::string_view, int>> NamedInts() const;
    QPoint Point() const;  // [x, y]
    QSize Extent() const;  // [width, height]
    QRect Rect() const;    // [left, top, width, height]

    [[noreturn]] void Fail(const std::string& what) const;

private:
    const File& file_;
    QJsonValue value_;
    std::string where_;
};

// One question as the pupil meets it: the prompt, the options from the top down, the position of
// the right one from 0.
struct Question {
    std::string_view prompt;
    std::vector<std::string_view> options;
    int right;
};

class File {
public:
    // Read once; the same path gives the same file.
    static const File& Open(std::string_view path);

    const std::string& Path() const { return path_; }
    Value Root() const;
    Value operator[](std::string_view key) const { return Root()[key]; }

    std::string_view Program() const { return Root()["program"].Text(); }
    std::vector<Question> Bank() const;
    std::vector<int> Rights() const;        // question by question
    std::vector<int> OptionCounts() const;  // question by question
    // The bank's words at a place [question from 1, option from 0 or -1 for the prompt].
    std::string_view BankText(const Value& place) const;
    // Figures question by question, for a design with a fixed number of questions.
    template <std::size_t N>
    std::array<int, N> PerQuestion(const std::vector<int>& values) const {
        if (values.size() != N) {
            throw std::runtime_error(path_ + ": the bank has " + std::to_string(values.size()) +
                                     " questions, not " + std::to_string(N));
        }
        std::array<int, N> out{};
        std::copy(values.begin(), values.end(), out.begin());
        return out;
    }

    std::string_view Keep(std::string text) const;

    explicit File(std::string path);

private:
    std::string path_;
    QJsonValue root_;
    mutable std::vector<std::unique_ptr<std::string>> texts_;
};

// What a test builds from the file at `path` (a path the build gives it), made once: a fault in
// the file ends the test executable at once with one line naming it.
template <class Build>
auto Read(std::string_view path, Build build) {
    try {
        return build(File::Open(path));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "expectations: %s\n", e.what());
        std::exit(1);
    }
}

}  // namespace expectations
