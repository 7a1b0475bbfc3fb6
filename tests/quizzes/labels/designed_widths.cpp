/*
 * Reads the expectations once, on the first call, into a static design that later calls share by
 * pointer; the pointer goes only to a caller whose program name matches, and any other gets null.
 */
#include "designed_widths.h"

#include "program.h"
#include "support/expectations.h"

namespace label_widths {

const ProgramDesign* DesignOf(std::string_view program) {
    static const ProgramDesign design =
        expectations::Read(ExpectationsFile(), [](const expectations::File& file) {
            ProgramDesign d{file.Program(), {}, {}};
            for (const auto& [label, width] : file["labels"].NamedInts())
                d.main_window.push_back({label, width});
            if (!file["about"].IsNull()) d.about_product_name = file["about"].Text();
            return d;
        });
    return design.program == program ? &design : nullptr;
}

// Any other name, the empty one included, gets 24.
int DesignedProductNameWidth(std::string_view product_name) {
    return product_name == "Тесты" ? 32 : 24;
}

}  // namespace label_widths
