#include "Unit1.h"

#include "shell/commands.h"

namespace Unit1 {

using namespace forms;
using screens::stepwise::Control;
using screens::stepwise::Role;
using shell::Question;

namespace {

constexpr screens::Window kWindow{
    .caption = "Клавиатура. Клавиши назначения.",
    .bounds = {192, 114, 795, 361},
    .color = clSkyBlue,
    .font = {.Name = "MS Sans Serif", .Height = 11, .Color = clWindowText},
};

constexpr screens::stepwise::Styles kStyles{
    .font = {.Name = "Times New Roman",
             .Height = 19,
             .Bold = true,
             .Charset = TFontCharset::RUSSIAN_CHARSET},
    .labels = clYellow,
    .groups = clBlue,
    .buttons = clWindowText,
};

// One row per control, as the design lays them out.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Role::Prompt, .bounds = {16, 40, 682, 22}},
    {.name = "Label2", .role = Role::Link, .bounds = {16, 192, 170, 22}},
    {.name = "RadioGroup1", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 0},
    {.name = "RadioGroup2", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 1},
    {.name = "RadioGroup3", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 2},
    {.name = "RadioGroup4", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 3},
    {.name = "RadioGroup5", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 4},
    {.name = "RadioGroup6", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 5},
    {.name = "RadioGroup7", .role = Role::Group, .bounds = {16, 62, 625, 115}, .tab_order = 6},
    {.name = "RadioGroup8", .role = Role::Group, .bounds = {16, 66, 625, 111}, .tab_order = 7},
    {.name = "RadioGroup9", .role = Role::Group, .bounds = {16, 61, 625, 116}, .tab_order = 8},
    {.name = "RadioGroup10", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 9},
    {.name = "Button1", .role = Role::ResultButton, .bounds = {16, 233, 289, 32}, .tab_order = 10},
    {.name = "Button2", .role = Role::ExitButton, .bounds = {544, 229, 97, 36}, .tab_order = 11},
};

constexpr Question kBank[] = {
    {.number = 1, .prompt = "1 вопрос. Клавиша для перемещения текста на одну экранную страницу вниз:", .options = {"Page Up", "Page Down", "Tab"}, .correct = 1},
    {.number = 2, .prompt = "2 вопрос. Клавиша для ввода заглавных букв и символов верхнего регистра:", .options = {"Shift", "Enter", "Tab"}, .correct = 0},
    {.number = 3, .prompt = "3 вопрос. Клавиша, используемая для ввода заглавных букв:", .options = {"Tab", "Caps Lock", "Enter"}, .correct = 1},
    {.number = 4, .prompt = "4 вопрос. С помощью какой клавиши можно быстро переместиться в конец строки?", .options = {"Home", "Page Up", "End", "Enter"}, .correct = 2},
    {.number = 5, .prompt = "5 вопрос. С помощью какой клавиши можно быстро переместиться в начало строки?", .options = {"Home", "Page Up", "End", "Enter"}, .correct = 0},
    {.number = 6, .prompt = "6 вопрос. Специальные клавиши - это:", .options = {"Ctrl, Delete, Shift, Alt, Caps Lock, Enter, Backspace, Insert", "Home, End, Page Up, Page Down", "Insert, Home, Delete, End"}, .correct = 0},
    {.number = 7, .prompt = "7 вопрос. Клавиши управления курсора - это:", .options = {"Ctrl, Delete, Shift, Alt", "Home, End, Page Up, Page Down", "Insert, Delete, Caps Lock"}, .correct = 1},
    {.number = 8, .prompt = "8 вопрос. Клавиша, которая удаляет набранные символы справа от курсора это:", .options = {"Alt", "Delete", "Ctrl", "Backspace"}, .correct = 1},
    {.number = 9, .prompt = "9 вопрос. Клавиша, которая удаляет набранные символы слева от курсора это:", .options = {"Ctrl", "Delete", "Shift", "Backspace"}, .correct = 3},
    {.number = 10, .prompt = "10 вопрос. Быстрое перемещение курсора производится:", .options = {"в начале строки - клавишей End", "в конце строки - клавишей PageDown", "на предыдущую страницу - PageUp", "в начало документа - Home"}, .correct = 2},
};
// clang-format on

constexpr screens::stepwise::Design kDesign{
    .window = kWindow, .styles = kStyles, .layout = kLayout, .bank = kBank};
static_assert(screens::stepwise::IsWellFormed(kDesign));

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1() : StepwiseForm(kDesign) {
    Link()->OnClick = Bind(this, &TForm1::Label2Click);
    Group(1)->OnClick = Bind(this, &TForm1::RadioGroup1Click);
    Group(2)->OnClick = Bind(this, &TForm1::RadioGroup2Click);
    Group(3)->OnClick = Bind(this, &TForm1::RadioGroup3Click);
    Group(4)->OnClick = Bind(this, &TForm1::RadioGroup4Click);
    Group(5)->OnClick = Bind(this, &TForm1::RadioGroup5Click);
    Group(6)->OnClick = Bind(this, &TForm1::RadioGroup6Click);
    Group(7)->OnClick = Bind(this, &TForm1::RadioGroup7Click);
    Group(8)->OnClick = Bind(this, &TForm1::RadioGroup8Click);
    Group(9)->OnClick = Bind(this, &TForm1::RadioGroup9Click);
    Group(10)->OnClick = Bind(this, &TForm1::RadioGroup10Click);
    ResultButton()->OnClick = Bind(this, &TForm1::Button1Click);
    ExitButton()->OnClick = Bind(this, &TForm1::Button2Click);
    ExitItem()->OnClick = Bind(this, &TForm1::N2Click);
    InstructionsItem()->OnClick = Bind(this, &TForm1::N4Click);
    AboutItem()->OnClick = Bind(this, &TForm1::N5Click);
}

void TForm1::Label2Click(TObject*) { NextQuestion(); }
void TForm1::RadioGroup1Click(TObject*) { Answer(1); }
void TForm1::RadioGroup2Click(TObject*) { Answer(2); }
void TForm1::RadioGroup3Click(TObject*) { Answer(3); }
void TForm1::RadioGroup4Click(TObject*) { Answer(4); }
void TForm1::RadioGroup5Click(TObject*) { Answer(5); }
void TForm1::RadioGroup6Click(TObject*) { Answer(6); }
void TForm1::RadioGroup7Click(TObject*) { Answer(7); }
void TForm1::RadioGroup8Click(TObject*) { Answer(8); }
void TForm1::RadioGroup9Click(TObject*) { Answer(9); }
void TForm1::RadioGroup10Click(TObject*) { Answer(10); }
void TForm1::Button1Click(TObject*) { ShowResult(); }
void TForm1::Button2Click(TObject*) { shell::Exit(*this); }
void TForm1::N2Click(TObject*) { shell::Exit(*this); }
void TForm1::N4Click(TObject*) { shell::ShowInstructions(); }
void TForm1::N5Click(TObject*) { shell::ShowAbout(); }

}  // namespace Unit1
