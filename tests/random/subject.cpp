// The one part of a random run that knows the program: compiled once a program.

#include <stdexcept>
#include <string>

#include "Unit1.h"
#include "probes.h"
#include "shell/startup.h"
#include "support/expectations.h"

const random_input::Program& random_input::ThisProgram(std::string_view name) {
    // Read once, at the first call, and kept until the process ends, so the probe's callbacks can
    // hold references to it.
    static const Program program =
        expectations::Read(QUIZ_EXPECTATIONS, [](const expectations::File& file) {
            // The values follow the order of Program's fields; the empty ones are filled in below
            // where the file has something for them.
            Program p{file.Program(), file.Rights(), {}, {}, std::nullopt, {}};
            for (const auto& q : file.Bank()) p.prompts.push_back(q.prompt);
            const auto results = file["results"];
            // Ten questions need eleven results, because result_for uses the count of right
            // answers as the index.
            if (results.Size() != static_cast<int>(p.right.size()) + 1)
                results.Fail("does not hold a result for each count from 0 to all right");
            for (const auto& texts : results.Elements()) {
                std::string joined;
                // The bar goes in only once there is text before it: "7" and "Good" become
                // "7|Good".
                for (std::string_view t : texts.Texts())
                    joined += (joined.empty() ? "" : "|") + std::string(t);
                p.results.push_back(joined);
            }
            if (!file["about"].IsNull()) p.about = shell::AboutBoxOf{file["about"].Text()};
            if (file["design"].Text() == "sheet") {
                const auto sheet = file["sheet"];
                p.sheet = {sheet["count_button"].Text(), sheet["count_label"].Text(),
                           sheet["verdict_label"].Text()};
            }
            return p;
        });
    // Checked at every call, not just the first, so a wrong name is refused even after the table
    // has been read.
    if (program.name != name)
        throw std::runtime_error("no random-run table for " + std::string(name));
    return program;
}

// The callbacks capture nothing and read Form1 when called, so they follow the pointer from one
// start of the program to the next.
const random_input::Subject& random_input::ThisSubject() {
    static const Subject subject{
        .name = QUIZ_PROGRAM_NAME,
        .run =
            [] {
                return shell::RunProgram(QUIZ_PROGRAM_NAME, Unit1::Form1,
                                         ThisProgram(QUIZ_PROGRAM_NAME).about);
            },
        .main_form = []() -> forms::TForm* { return Unit1::Form1; },
        .probe =
            [](forms::TForm& form) {
                // The cast is unchecked: the form passed must be this program's own TForm1, whose
                // base class then selects the branch in MakeProbe.
                return MakeProbe(static_cast<Unit1::TForm1&>(form), ThisProgram(QUIZ_PROGRAM_NAME));
            },
    };
    return subject;
}
