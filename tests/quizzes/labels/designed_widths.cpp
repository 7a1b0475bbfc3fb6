#include "designed_widths.h"

#include <array>

namespace label_widths {

namespace {

constexpr DesignedWidth kInternet[] = {
    {"Label1", 0},   {"Label2", 377},  {"Label3", 148},  {"Label4", 352},
    {"Label5", 145}, {"Label6", 382},  {"Label7", 178},  {"Label8", 511},
    {"Label9", 108}, {"Label10", 267}, {"Label11", 721},
};
constexpr DesignedWidth kOs[] = {
    {"Label1", 0},   {"Label2", 359},  {"Label3", 239},  {"Label4", 439},
    {"Label5", 302}, {"Label6", 298},  {"Label7", 371},  {"Label8", 363},
    {"Label9", 545}, {"Label10", 147}, {"Label11", 433},
};
constexpr DesignedWidth kWordproc[] = {
    {"Label1", 647}, {"Label2", 491},  {"Label3", 340}, {"Label4", 194},
    {"Label5", 544}, {"Label6", 349},  {"Label7", 604}, {"Label8", 314},
    {"Label9", 410}, {"Label10", 519}, {"Label11", 0},
};
// The sans-serif prompts at 13 to 19 px, and the empty mark label: one blank at 32 px.
constexpr DesignedWidth kSpelling[] = {
    {"Label1", 227}, {"Label2", 316}, {"Label3", 282}, {"Label4", 336},
    {"Label5", 362}, {"Label6", 316}, {"Label7", 202}, {"Label8", 11},
};
constexpr DesignedWidth kKeyboard[] = {{"Label1", 682}, {"Label2", 170}};
constexpr DesignedWidth kHardware[] = {{"Label1", 669}, {"Label2", 170}};
constexpr DesignedWidth kAlgorithms[] = {{"Label1", 528}, {"Label2", 170}};
// The count and verdict labels are empty at start: one blank each.
constexpr DesignedWidth kSpreadsheet[] = {
    {"Label1", 289}, {"Label2", 233},  {"Label3", 382}, {"Label4", 391},
    {"Label5", 332}, {"Label6", 364},  {"Label7", 318}, {"Label8", 491},
    {"Label9", 288}, {"Label10", 220}, {"Label11", 5},  {"Label12", 5},
};
constexpr DesignedWidth kSafety[] = {
    {"Label1", 405}, {"Label2", 900}, {"Label3", 1113}, {"Label4", 589}, {"Label5", 407},
    {"Label6", 811}, {"Label7", 627}, {"Label8", 559},  {"Label9", 5},   {"Label10", 5},
};
constexpr DesignedWidth kInformation[] = {
    {"Label1", 653}, {"Label2", 307},  {"Label3", 737}, {"Label4", 247},
    {"Label5", 469}, {"Label6", 107},  {"Label7", 832}, {"Label8", 307},
    {"Label9", 487}, {"Label10", 654}, {"Label11", 5},  {"Label12", 5},
};
constexpr DesignedWidth kComputing[] = {
    {"Label1", 266}, {"Label2", 530},  {"Label3", 533}, {"Label4", 1100},
    {"Label5", 513}, {"Label6", 640},  {"Label7", 574}, {"Label8", 530},
    {"Label9", 466}, {"Label10", 543}, {"Label11", 5},  {"Label12", 5},
};

constexpr std::array<ProgramDesign, 11> kPrograms{{
    {"quiz-internet", kInternet, "Тест"},
    {"quiz-os", kOs, "Тесты"},
    {"quiz-wordproc", kWordproc, "Тест"},
    {"quiz-spelling", kSpelling, ""},
    {"quiz-keyboard", kKeyboard, "Тест"},
    {"quiz-hardware", kHardware, "Тесты"},
    {"quiz-algorithms", kAlgorithms, "Тест"},
    {"quiz-spreadsheet", kSpreadsheet, ""},
    {"quiz-safety", kSafety, ""},
    {"quiz-information", kInformation, ""},
    {"quiz-computing", kComputing, ""},
}};

}  // namespace

const ProgramDesign* DesignOf(std::string_view program) {
    for (const ProgramDesign& p : kPrograms) {
        if (p.program == program) return &p;
    }
    return nullptr;
}

int DesignedProductNameWidth(std::string_view product_name) {
    return product_name == "Тесты" ? 32 : 24;
}

}  // namespace label_widths
