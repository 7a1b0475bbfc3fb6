/*
 * Turns a quiz's expectations file into kProgram, the object the tabbed tests read, with Build
 * mapping the file's fields onto ProgramExpectations.
 */
#include "program.h"

#include "support/expectations.h"

namespace tabbed_test {

namespace {

ProgramExpectations Build(const expectations::File& file) {
    const auto tabbed = file["tabbed"];
    const QRect outer = file["outer"].Rect();
    ProgramExpectations e{
        .name = file.Program(),
        .caption = file["caption"].Text(),
        .left = outer.left(),
        .top = outer.top(),
        .width = outer.width(),
        .height = outer.height(),
        .instructions_item = file["menu"]["instructions_caption"].Text(),
        .result_label = tabbed["result_label"].Int(),
        .first_prompt_label = tabbed["first_prompt_label"].Int(),
        .result_font_px = tabbed["result_font_px"].Int(),
        .button_font_px = tabbed["button_font_px"].Int(),
        .correct = file.PerQuestion<10>(file.Rights()),
        .options = file.PerQuestion<10>(file.OptionCounts()),
        .stretched = tabbed["stretched"].Bool(),
        .same_options = {},
        .texts = {},
    };
    // Each point carries two page numbers rather than a position: x and y are the pages that share
    // a list.
    for (const auto& pair : tabbed["same_options"].Elements())
        e.same_options.emplace_back(pair.Point().x(), pair.Point().y());
    // The element gives question and option, -1 meaning the prompt. ExactText keeps only a view,
    // so the characters must outlive kProgram.
    for (const auto& place : tabbed["exact"].Elements())
        e.texts.push_back({place[0].Int(), place[1].Int(), file.BankText(place)});
    return e;
}

}  // namespace

// External linkage comes from the extern declaration in program.h; a const at namespace scope
// would otherwise be private to its file.
const ProgramExpectations kProgram = expectations::Read(QUIZ_EXPECTATIONS, Build);

}  // namespace tabbed_test
