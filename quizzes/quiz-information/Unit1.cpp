/*
 * Sets up a ten-question quiz on information and its uses as one long sheet. The window, the
 * questions and the controls are constant tables, checked at compile time and joined in a design;
 * the constructor gives this to the base form and then binds the handlers by control name. A click
 * in a group passes that group's question number to Answer, and the two buttons show the result
 * and exit. The numbers of groups and questions agree, although groups 6 and 7 change places in
 * the creation and tab order.
 */
#include "Unit1.h"

#include "screens/form.h"
#include "shell/commands.h"

namespace Unit1 {

namespace {

using namespace forms;
using screens::Handler;
using screens::sheet::Control;
using enum screens::sheet::Role;

// The window shows only part of the sheet at once: it is 741 by 331, while the layout reaches 760
// + 97 = 857 across and 1056 + 25 = 1081 down, both at Button2.
constexpr screens::Window kWindow{
    .caption = "Информация.Виды работы с информацией.",
    .bounds = {211, 83, 741, 331},
    .color = clSkyBlue,
    .font = {},  // MS Sans Serif, 11 px: no visible text uses it
};

// Questions 2 and 8 have the same prompt with different options and keys, so a question must be
// told by its number and never by its text. The key counts from 0: in question 10, three binary
// digits give 2 * 2 * 2 = 8 symbols, and "8" is the second option, so correct = 1. Long prompts
// are split into literals that the compiler joins as they stand, so a space between words has to
// be inside one of the pieces.
constexpr shell::Question kBank[] = {
    {.number = 1,
     .prompt = "Информационный объем сообщения:\"Люблю грозу в начале мая\" - равен:",
     .options = {"24 байт", "194 бит", "22 байт", "284 бит"},
     .correct = 1},
    {.number = 2,
     .prompt = "Одно из свойств информации - это:",
     .options = {"достоверность", "массовость", "непрерывность", "субьективность"},
     .correct = 0},
    {.number = 3,
     .prompt = "Применение двоичной системы счисления в вычислительной технике обусловлено:",
     .options = {"размерами компьютера", "особенностями программного обеспечения",
                 "спецификой изготовления и работы электронных схем",
                 "особенностями устройства процессора"},
     .correct = 2},
    {.number = 4,
     .prompt = "Предмет информатики - это:",
     .options =
         {"язык программирования", "устройство робота",
          "способы накопления, хранения, обработки, передачи информации с помощью компьютера",
          "информированность общества"},
     .correct = 2},
    {.number = 5,
     .prompt = "Актуальность, обьективность,полнота - это свойства:",
     .options = {"информации", "информатики", "интерфейса", "мультимедиа"},
     .correct = 0},
    {.number = 6,
     .prompt = "1 Кбит - это:",
     .options = {"1000 бит", "10 байт", "112 байт", "1024 бит"},
     .correct = 3},
    {.number = 7,
     .prompt = "Супруга царя Салтана родила Гвидона и хочет обрадовать мужа.В этой ситуации Салтан "
               "- это:",
     .options = {"источник информации", "получатель информации", "канал связи", "помеха"},
     .correct = 1},
    {.number = 8,
     .prompt = "Одно из свойств информации - это:",
     .options = {"ненужность", "нестабильность", "результативность", "измеримость"},
     .correct = 3},
    {.number = 9,
     .prompt = "Одно из фундаментальных понятий информатики - это:",
     .options = {"Pascal", "алгоритм", "канал связи", "Norton Commander"},
     .correct = 1},
    {.number = 10,
     .prompt = "Тройками из нулей и единиц можно закодировать ... различных символов.",
     .options = {"6", "8", "5", "9"},
     .correct = 1},
};
// Testing the bank apart from the design means that a fault in the questions is reported as such,
// whatever the state of the layout.
static_assert(shell::IsWellFormed(kBank));

// Creation order. One row a line, as in the table it comes from.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Prompt, .bounds = {8, 8, 653, 22}, .question = 1},
    {.name = "Label2", .role = Prompt, .bounds = {8, 112, 307, 22}, .question = 2},
    {.name = "Label3", .role = Prompt, .bounds = {8, 216, 737, 22}, .question = 3},
    {.name = "Label4", .role = Prompt, .bounds = {8, 320, 247, 22}, .question = 4},
    {.name = "Label5", .role = Prompt, .bounds = {8, 424, 469, 22}, .question = 5},
    {.name = "Label6", .role = Prompt, .bounds = {8, 528, 107, 22}, .question = 6},
    {.name = "Label7", .role = Prompt, .bounds = {8, 632, 832, 22}, .question = 7},
    {.name = "Label8", .role = Prompt, .bounds = {8, 736, 307, 22}, .question = 8},
    {.name = "Label9", .role = Prompt, .bounds = {8, 840, 487, 22}, .question = 9},
    {.name = "Label10", .role = Prompt, .bounds = {8, 944, 654, 22}, .question = 10},
    {.name = "Label11", .role = CountLabel, .bounds = {408, 1056, 5, 24}},
    {.name = "Label12", .role = VerdictLabel, .bounds = {424, 1056, 5, 24}},
    {.name = "RadioGroup1", .role = Options, .bounds = {8, 32, 689, 81}, .tab_order = 0, .question = 1},
    {.name = "RadioGroup2", .role = Options, .bounds = {8, 136, 689, 81}, .tab_order = 1, .question = 2},
    {.name = "RadioGroup3", .role = Options, .bounds = {8, 240, 689, 81}, .tab_order = 2, .question = 3},
    {.name = "RadioGroup4", .role = Options, .bounds = {8, 344, 689, 81}, .tab_order = 3, .question = 4},
    {.name = "RadioGroup5", .role = Options, .bounds = {8, 448, 689, 81}, .tab_order = 4, .question = 5},
    // Question 7's group comes before question 6's, in creation and in tab order.
    {.name = "RadioGroup7", .role = Options, .bounds = {8, 656, 689, 80}, .tab_order = 5, .question = 7},
    {.name = "RadioGroup6", .role = Options, .bounds = {8, 552, 689, 81}, .tab_order = 6, .question = 6},
    {.name = "RadioGroup8", .role = Options, .bounds = {8, 760, 689, 81}, .tab_order = 7, .question = 8},
    {.name = "RadioGroup9", .role = Options, .bounds = {8, 864, 689, 81}, .tab_order = 8, .question = 9},
    {.name = "RadioGroup10", .role = Options, .bounds = {8, 968, 689, 81}, .tab_order = 9, .question = 10},
    {.name = "Button1", .role = CountButton, .bounds = {8, 1056, 385, 25}, .tab_order = 10, .font = screens::looks::TimesBold(19, clRed)},
    {.name = "Button2", .role = ExitButton, .bounds = {760, 1056, 97, 25}, .tab_order = 11, .font = screens::looks::TimesBold(19, clWindowText)},
};
// clang-format on

constexpr screens::sheet::Design kDesign{
    .window = kWindow,
    .bank = kBank,
    .layout = kLayout,
    .rule = screens::sheet::kTenQuestionRule,
};
// The rows keep a step of 104 pixels from question to question: the prompt of question N is at 8 +
// 104 * (N - 1) and its group 24 lower. For question 7 that gives 8 + 624 = 632 and 656. A
// question made taller pushes down all the rows below it, with the buttons and result labels.
static_assert(screens::sheet::IsWellFormed(kDesign));

// The sheet has no menu: every handler is bound to a control of the layout.
constexpr Handler<TForm1> kHandlers[] = {
    {"RadioGroup1", &TForm1::RadioGroup1Click}, {"RadioGroup2", &TForm1::RadioGroup2Click},
    {"RadioGroup3", &TForm1::RadioGroup3Click}, {"RadioGroup4", &TForm1::RadioGroup4Click},
    {"RadioGroup5", &TForm1::RadioGroup5Click}, {"RadioGroup6", &TForm1::RadioGroup6Click},
    {"RadioGroup7", &TForm1::RadioGroup7Click}, {"RadioGroup8", &TForm1::RadioGroup8Click},
    {"RadioGroup9", &TForm1::RadioGroup9Click}, {"RadioGroup10", &TForm1::RadioGroup10Click},
    {"Button1", &TForm1::Button1Click},         {"Button2", &TForm1::Button2Click},
};
// Each handler is tied to its control by a string, so a control renamed in one table alone leaves
// the two out of step. Comparing them here brings that out in the build.
static_assert(screens::HandlersFit<screens::sheet::Role, TForm1>(kLayout, {}, kHandlers));

}  // namespace

// Null until it is assigned; creating a form does not by itself set it, since the constructor
// below leaves it alone.
TForm1* Form1 = nullptr;

// Base first, handlers second: the names can be bound only once the base has taken in the design
// that holds them.
TForm1::TForm1() : SheetForm(kDesign) { screens::BindHandlers<TForm1>(*this, kHandlers); }

// The number passed is the one in the bank and in the group's layout row, counted from 1.
void TForm1::RadioGroup1Click(TObject*) { Answer(1); }
void TForm1::RadioGroup2Click(TObject*) { Answer(2); }
void TForm1::RadioGroup3Click(TObject*) { Answer(3); }
void TForm1::RadioGroup4Click(TObject*) { Answer(4); }
void TForm1::RadioGroup5Click(TObject*) { Answer(5); }
void TForm1::RadioGroup6Click(TObject*) { Answer(6); }
// This group has tab_order 5 and group 6 has tab_order 6, so working the question out as tab order
// + 1 would give 6 here and 7 there. The fixed numbers keep each answer with its own question,
// whatever the tab order.
void TForm1::RadioGroup7Click(TObject*) { Answer(7); }
void TForm1::RadioGroup8Click(TObject*) { Answer(8); }
void TForm1::RadioGroup9Click(TObject*) { Answer(9); }
// The last question, and the highest number the bank has; its group is at 32 + 104 * 9 = 968.
void TForm1::RadioGroup10Click(TObject*) { Answer(10); }
// Takes no question number, since the result concerns the sheet as a whole and not one group.
void TForm1::Button1Click(TObject*) { ShowResult(); }
// Exit is given this form itself and not Form1, so the call does not depend on that pointer being
// set.
void TForm1::Button2Click(TObject*) { shell::Exit(*this); }

}  // namespace Unit1
