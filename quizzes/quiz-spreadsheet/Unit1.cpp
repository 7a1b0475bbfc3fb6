/*
 * Builds a ten-question Excel quiz as one long sheet, with all questions visible in sequence
 * instead of on pages. Constant tables describe the window, questions, controls and marking rule,
 * and kDesign passes them to SheetForm. The constructor then binds the handlers by control name. A
 * click in a radio group reports its question number to Answer, one button asks for the result and
 * the other exits.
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

// The window is far smaller than its content: the controls reach x = 16 + 1025 = 1041 and y = 1025
// + 25 = 1050, against a size of 619 by 393. The lower questions and both buttons start out of
// view.
constexpr screens::Window kWindow{
    .caption = "Тест по Microsoft Excel",
    .bounds = {191, 113, 619, 393},
    .color = clSkyBlue,
    .font = {},  // MS Sans Serif, 11 px: no visible text uses it
};

// Each question here has three options, and correct is the position of the right one counted from
// 0. Question 3 has correct = 2, its third option, "складывает данные".
constexpr shell::Question kBank[] = {
    {.number = 1,
     .prompt = "Что такое электронная таблица?",
     .options = {"устройство ввода графической информации в компьютер",
                 "автоматизированный эквивалент обычной таблицы, в ячейках которой находятся либо "
                 "данные, либо результаты расчета по формулам",
                 "устройство ввода числовой информации в компьютер"},
     .correct = 1},
    {.number = 2,
     .prompt = "Диапозоном называется ...",
     .options = {"столбец", "группа выбранных ячеек", "строка"},
     .correct = 1},
    {.number = 3,
     .prompt = "Что делает функция \"Автосуммирование\"?",
     .options = {"вычитает данные", "делит данные", "складывает данные"},
     .correct = 2},
    {.number = 4,
     .prompt = "Ячейка электронной таблицы определяется:",
     .options = {"именами столбцов", "областью пересечения строк и столбцов", "номерами строк"},
     .correct = 1},
    {.number = 5,
     .prompt = "С какого знака начинается формула?",
     .options = {"знак \"равенства\"", "знак \"плюс\"", "знак \"двоеточие\""},
     .correct = 0},
    {.number = 6,
     .prompt = "Через какой знак указывается диапазон?",
     .options = {"запятая", "точка", "двоеточие"},
     .correct = 2},
    {.number = 7,
     .prompt = "Чем обозначаются имена столбцов?",
     .options = {"большими буквами русского алфавита", "большими буквами латинского алфавита",
                 "цифрами"},
     .correct = 1},
    {.number = 8,
     .prompt = "Нажатием какой клавиши заканчивается ввод формул?",
     .options = {"Enter", "Ctrl", "Shift"},
     .correct = 0},
    {.number = 9,
     .prompt = "Как определяется адрес ячейки?",
     .options = {"номером листа и именем столбца", "номером строки и названием столбца",
                 "номером листа и номером строки"},
     .correct = 1},
    {.number = 10,
     .prompt = "Как запустить MS Excel?",
     .options = {"Пуск - Программы - Стандартные - MS Excel", "Пуск - Программы - MS Excel",
                 "Пуск - Программы - Служебные - MS Excel"},
     .correct = 1},
};
// Evaluated by the compiler, so an edit that breaks the bank's form fails the build and not a
// running quiz.
static_assert(shell::IsWellFormed(kBank));

// Creation order. One row a line, as in the table it comes from.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Prompt, .bounds = {16, 8, 289, 22}, .question = 1},
    {.name = "Label2", .role = Prompt, .bounds = {16, 104, 233, 22}, .question = 2},
    {.name = "Label3", .role = Prompt, .bounds = {16, 200, 382, 22}, .question = 3},
    {.name = "Label4", .role = Prompt, .bounds = {16, 296, 391, 22}, .question = 4},
    {.name = "Label5", .role = Prompt, .bounds = {16, 392, 332, 22}, .question = 5},
    {.name = "Label6", .role = Prompt, .bounds = {16, 496, 364, 22}, .question = 6},
    {.name = "Label7", .role = Prompt, .bounds = {16, 600, 318, 22}, .question = 7},
    {.name = "Label8", .role = Prompt, .bounds = {16, 704, 491, 22}, .question = 8},
    {.name = "Label9", .role = Prompt, .bounds = {16, 808, 288, 22}, .question = 9},
    {.name = "Label10", .role = Prompt, .bounds = {16, 912, 220, 22}, .question = 10},
    {.name = "Label11", .role = CountLabel, .bounds = {448, 1019, 5, 24}},
    {.name = "Label12", .role = VerdictLabel, .bounds = {472, 1019, 5, 24}},
    {.name = "RadioGroup1", .role = Options, .bounds = {16, 32, 1025, 73}, .tab_order = 0, .question = 1},
    {.name = "RadioGroup2", .role = Options, .bounds = {16, 128, 1025, 73}, .tab_order = 1, .question = 2},
    {.name = "RadioGroup3", .role = Options, .bounds = {16, 224, 1025, 73}, .tab_order = 2, .question = 3},
    {.name = "RadioGroup4", .role = Options, .bounds = {16, 320, 1025, 73}, .tab_order = 3, .question = 4},
    {.name = "RadioGroup5", .role = Options, .bounds = {16, 416, 1025, 73}, .tab_order = 4, .question = 5},
    {.name = "RadioGroup6", .role = Options, .bounds = {16, 520, 1025, 73}, .tab_order = 5, .question = 6},
    {.name = "RadioGroup7", .role = Options, .bounds = {16, 624, 1025, 73}, .tab_order = 6, .question = 7},
    {.name = "RadioGroup8", .role = Options, .bounds = {16, 728, 1025, 73}, .tab_order = 7, .question = 8},
    {.name = "RadioGroup9", .role = Options, .bounds = {16, 832, 1025, 73}, .tab_order = 8, .question = 9},
    {.name = "RadioGroup10", .role = Options, .bounds = {16, 936, 1025, 72}, .tab_order = 9, .question = 10},
    {.name = "Button1", .role = ExitButton, .bounds = {936, 1025, 105, 25}, .tab_order = 10, .font = screens::looks::TimesBold(19, clWindowText)},
    {.name = "Button2", .role = CountButton, .bounds = {16, 1019, 417, 25}, .tab_order = 11, .font = screens::looks::TimesBold(19, clWindowText)},
};
// clang-format on

constexpr screens::sheet::Design kDesign{
    .window = kWindow,
    .bank = kBank,
    .layout = kLayout,
    .rule = screens::sheet::kTenQuestionRule,
};
// The rule in the design is the one for ten questions, and the bank holds exactly ten. Changing
// the number of questions means choosing another rule, besides adding or removing the matching
// prompt and radio group in kLayout.
static_assert(screens::sheet::IsWellFormed(kDesign));

// The sheet has no menu: every handler is bound to a control of the layout.
constexpr Handler<TForm1> kHandlers[] = {
    {"RadioGroup1", &TForm1::RadioGroup1Click}, {"RadioGroup2", &TForm1::RadioGroup2Click},
    {"RadioGroup3", &TForm1::RadioGroup3Click}, {"RadioGroup4", &TForm1::RadioGroup4Click},
    {"RadioGroup5", &TForm1::RadioGroup5Click}, {"RadioGroup6", &TForm1::RadioGroup6Click},
    {"RadioGroup7", &TForm1::RadioGroup7Click}, {"RadioGroup8", &TForm1::RadioGroup8Click},
    {"RadioGroup9", &TForm1::RadioGroup9Click}, {"RadioGroup10", &TForm1::RadioGroup10Click},
    {"Button2", &TForm1::Button2Click},         {"Button1", &TForm1::Button1Click},
};
// All handlers have the same signature, so the type system accepts any method next to any name.
// Pairing RadioGroup2 with RadioGroup3Click would compile as a table row and report answers under
// the wrong question; keep the numbers equal on both sides.
static_assert(screens::HandlersFit<screens::sheet::Role, TForm1>(kLayout, {}, kHandlers));

}  // namespace

// Other quizzes define Unit1::Form1 and Unit1::TForm1 too, with external linkage, so two of them
// cannot be linked into one program. The tables above avoid such clashes by sitting in an unnamed
// namespace.
TForm1* Form1 = nullptr;

// Binding comes after the base class has been built from the design, because the handlers attach
// to a form that must already exist. No photograph is passed: this layout has no picture or cover
// panels.
TForm1::TForm1() : SheetForm(kDesign) { screens::BindHandlers<TForm1>(*this, kHandlers); }

// Only the question number is passed. One radio group holds all the options of its question, so
// there is one handler per question and none per option. Sender is ignored, which makes the
// binding table the only link between a group and its number.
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
// The button numbers do not follow their position on the sheet: Button2 is the wide count button
// at the left, and Button1 is the exit button at the right.
void TForm1::Button2Click(TObject*) { ShowResult(); }
// Exit comes before the count button in tab order, 10 against 11, although it stands to the right
// of it.
void TForm1::Button1Click(TObject*) { shell::Exit(*this); }

}  // namespace Unit1
