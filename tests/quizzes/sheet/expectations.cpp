/*
 * Turns one program's expectations into the record that the sheet cases compare a live window
 * with. Build runs while kProgram is being initialised: its initialiser takes the single values,
 * then the loops append the lists. A name pair or a placement of the wrong length is reported
 * through Fail on the value concerned.
 */
#include <string>

#include "program.h"
#include "support/expectations.h"

namespace sheet_program {

namespace {

// The window's frame and title bar, which the client area leaves out.
constexpr int kFrame = 8, kTitle = 19;

std::pair<int, int> Pair(const expectations::Value& v) { return {v.Point().x(), v.Point().y()}; }

std::pair<std::string_view, std::string_view> Names(const expectations::Value& v) {
    if (v.Size() != 2) v.Fail("is not a pair of names");
    return {v[0].Text(), v[1].Text()};
}

Expected Build(const expectations::File& file) {
    const auto sheet = file["sheet"];
    // An outer size of 640 by 480 gives a client size of 632 by 453: 8 off the width, 8 + 19 off
    // the height.
    const QRect outer = file["outer"].Rect();
    Expected e{
        .program = file.Program(),
        .caption = file["caption"].Text(),
        .outer = outer,
        .client = outer.size() - QSize(kFrame, kFrame + kTitle),
        .questions = static_cast<int>(file.Bank().size()),
        .count_button = sheet["count_button"].Text(),
        .exit_button = sheet["exit_button"].Text(),
        .count_label = sheet["count_label"].Text(),
        .verdict_label = sheet["verdict_label"].Text(),
        .right = file.Rights(),
        .sheet = sheet["sheet"].Extent(),
        .widest = sheet["widest"].Text(),
        .view = sheet["view"].Point(),
        .focused = sheet["focused"].Text(),
        .band_edges = {},
        .twins = {},
        .exact = {},
        .placed = {},
        .created_before = {},
    };
    for (const auto& band : sheet["bands"].Elements())
        e.band_edges.emplace_back(band[0].Int(), band[1].Text());
    for (const auto& twin : sheet["twins"].Elements()) e.twins.push_back(Pair(twin));
    // Question k's prompt is Label<k>, its options RadioGroup<k>; the words are the bank's.
    for (const auto& place : sheet["exact"].Elements()) {
        const int item = place[1].Int();
        // A place starting 3, -1 names Label3, a caption; one starting 3, 1 names RadioGroup3 and
        // its second option.
        const std::string control =
            (item < 0 ? "Label" : "RadioGroup") + std::to_string(place[0].Int());
        // ExactText holds only a view and control ends with this turn of the loop, so the view
        // stored is the one Keep returns.
        e.exact.push_back({file.Keep(control), item, file.BankText(place)});
    }
    for (const auto& p : sheet["placed"].Elements()) {
        if (p.Size() != 3) p.Fail("is not [name, left, top]");
        e.placed.push_back({p[0].Text(), {p[1].Int(), p[2].Int()}});
    }
    for (const auto& pair : sheet["created_before"].Elements())
        e.created_before.push_back(Names(pair));
    return e;
}

}  // namespace

const Expected kProgram = expectations::Read(QUIZ_EXPECTATIONS, Build);

}  // namespace sheet_program
