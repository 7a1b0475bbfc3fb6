/*
 * Sets up a ten-question quiz on information and computing as one long sheet, with the questions
 * laid out below each other. Constant tables hold the window, the questions and the controls; they
 * are checked at compile time, joined in a design and given to the base form by the constructor,
 * which then binds the handlers by name. Group N belongs to question N, so each group handler
 * passes its own number to Answer, while the two buttons show the result and exit. A new question
 * touches the bank, a prompt row and a group row, the handler table, the class and the choice of a
 * rule made for ten.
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

// The window is much smaller than what it holds. It is 636 wide and 386 high, while the layout
// reaches 16 + 1100 = 1116 across at Label4 and 1115 + 24 = 1139 down at Label11.
constexpr screens::Window kWindow{
    .caption = "Информация и информационные процессы. Основы вычислительной техники.",
    .bounds = {40, 139, 636, 386},
    .color = clSkyBlue,
    .font = {},  // MS Sans Serif, 11 px: no visible text uses it
};

// Here number counts from 1 and correct from 0: question 3 has correct = 2, its third option.
// Questions 2 and 8 offer the same three options but differ in correct, 1 against 0, so a key must
// not be copied between them. Where a prompt is split over two literals, the compiler joins them
// with nothing between, so the space at the end of the first piece keeps the words apart.
constexpr shell::Question kBank[] = {
    {.number = 1,
     .prompt = "Первые ЭВМ были созданы в:",
     .options = {"1940-е гг.", "1960-е гг.", "1970-е гг.", "1980-е гг."},
     .correct = 0},
    {.number = 2,
     .prompt = "Элементной базой процессоров ЭВМ 2 поколения являлись:",
     .options = {"вакуумные лампы", "транзисторы", "интегральные схемы"},
     .correct = 1},
    {.number = 3,
     .prompt = "Какое устройство является устройством ввода информации?",
     .options = {"монитор", "принтер", "сканер", "плоттер"},
     .correct = 2},
    {.number = 4,
     .prompt = "Какие действия с информацией будут выполнены учеником, если он переводит текст с "
               "английского языка на русский язык?",
     .options = {"передача", "обработка", "передача и обработка", "хранение и обработка"},
     .correct = 2},
    {.number = 5,
     .prompt = "При выключении компьютера вся информация стирается:",
     .options = {"на гибком диске", "на CD-ROM-диске", "на жестком диске", "в оперативной памяти"},
     .correct = 3},
    {.number = 6,
     .prompt = "В целях сохранения информации гибкие диски необходимо оберегать от:",
     .options = {"холода", "света", "магнитных полей", "перепадов атмосферного давления"},
     .correct = 2},
    {.number = 7,
     .prompt = "Какое устройство не предназначено для обработки информации?",
     .options = {"барометр", "арифмометр", "калькулятор", "компьютер"},
     .correct = 0},
    {.number = 8,
     .prompt = "Элементной базой процессоров ЭВМ 1 поколения являлись:",
     .options = {"вакуумные лампы", "транзисторы", "интегральные схемы"},
     .correct = 0},
    {.number = 9,
     .prompt = "Производительность работы компьютера зависит от:",
     .options = {"размера экрана дисплея", "частоты процессора", "напряжения питания",
                 "быстроты нажатия клавиш"},
     .correct = 1},
    {.number = 10,
     .prompt = "Какое устройство является устройством вывода информации:",
     .options = {"тачпад", "мышь", "монитор", "дигитайзер"},
     .correct = 2},
};
// The bank is tested by itself as well as within the design below, which tells a fault in the
// questions from one in the layout.
static_assert(shell::IsWellFormed(kBank));

// Creation order. One row a line, as in the table it comes from.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Prompt, .bounds = {16, 8, 266, 22}, .question = 1},
    {.name = "Label2", .role = Prompt, .bounds = {16, 120, 530, 22}, .question = 2},
    {.name = "Label3", .role = Prompt, .bounds = {16, 224, 533, 22}, .question = 3},
    {.name = "Label4", .role = Prompt, .bounds = {16, 336, 1100, 22}, .question = 4},
    {.name = "Label5", .role = Prompt, .bounds = {24, 448, 513, 22}, .question = 5},
    {.name = "Label6", .role = Prompt, .bounds = {16, 560, 640, 22}, .question = 6},
    {.name = "Label7", .role = Prompt, .bounds = {16, 672, 574, 22}, .question = 7},
    {.name = "Label8", .role = Prompt, .bounds = {16, 784, 530, 22}, .question = 8},
    {.name = "Label9", .role = Prompt, .bounds = {16, 888, 466, 22}, .question = 9},
    {.name = "Label10", .role = Prompt, .bounds = {16, 998, 543, 22}, .question = 10},
    {.name = "Label11", .role = CountLabel, .bounds = {384, 1115, 5, 24}},
    {.name = "Label12", .role = VerdictLabel, .bounds = {408, 1115, 5, 24}},
    {.name = "RadioGroup1", .role = Options, .bounds = {16, 32, 425, 81}, .tab_order = 0, .question = 1},
    {.name = "RadioGroup2", .role = Options, .bounds = {16, 144, 425, 73}, .tab_order = 1, .question = 2},
    {.name = "RadioGroup3", .role = Options, .bounds = {16, 248, 425, 81}, .tab_order = 2, .question = 3},
    {.name = "RadioGroup4", .role = Options, .bounds = {16, 360, 425, 81}, .tab_order = 3, .question = 4},
    {.name = "RadioGroup5", .role = Options, .bounds = {16, 472, 425, 81}, .tab_order = 4, .question = 5},
    {.name = "RadioGroup6", .role = Options, .bounds = {16, 584, 425, 81}, .tab_order = 5, .question = 6},
    {.name = "RadioGroup7", .role = Options, .bounds = {16, 696, 425, 81}, .tab_order = 6, .question = 7},
    {.name = "RadioGroup8", .role = Options, .bounds = {16, 808, 425, 73}, .tab_order = 7, .question = 8},
    {.name = "RadioGroup9", .role = Options, .bounds = {16, 910, 425, 83}, .tab_order = 8, .question = 9},
    {.name = "RadioGroup10", .role = Options, .bounds = {16, 1021, 425, 83}, .tab_order = 9, .question = 10},
    {.name = "Button1", .role = CountButton, .bounds = {16, 1109, 345, 25}, .tab_order = 10, .font = screens::looks::TimesBold(21, clWindowText)},
    {.name = "Button2", .role = ExitButton, .bounds = {744, 1107, 89, 25}, .tab_order = 11, .font = screens::looks::TimesBold(21, clBlack)},
};
// clang-format on

constexpr screens::sheet::Design kDesign{
    .window = kWindow,
    .bank = kBank,
    .layout = kLayout,
    .rule = screens::sheet::kTenQuestionRule,
};
// Bank, layout and rule have to agree on ten questions. The question field ties a row to the bank:
// Label4 and RadioGroup4 both carry 4, so that prompt and those options belong together.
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
// The names in the handler table are plain strings, which the language itself does not compare
// with the layout. This check does so while compiling, so renaming a control means changing its
// row in both tables.
static_assert(screens::HandlersFit<screens::sheet::Role, TForm1>(kLayout, {}, kHandlers));

}  // namespace

// Null from the start of the program; the constructor below does not store the new form here.
TForm1* Form1 = nullptr;

// The order matters: the base takes in the design first, and only then can handlers be attached by
// name to the form.
TForm1::TForm1() : SheetForm(kDesign) { screens::BindHandlers<TForm1>(*this, kHandlers); }

// The argument is the question's number in the bank, counted from 1, and not an index. It has to
// equal the question field of the group's layout row.
void TForm1::RadioGroup1Click(TObject*) { Answer(1); }
void TForm1::RadioGroup2Click(TObject*) { Answer(2); }
void TForm1::RadioGroup3Click(TObject*) { Answer(3); }
void TForm1::RadioGroup4Click(TObject*) { Answer(4); }
void TForm1::RadioGroup5Click(TObject*) { Answer(5); }
void TForm1::RadioGroup6Click(TObject*) { Answer(6); }
void TForm1::RadioGroup7Click(TObject*) { Answer(7); }
void TForm1::RadioGroup8Click(TObject*) { Answer(8); }
void TForm1::RadioGroup9Click(TObject*) { Answer(9); }
// Tab order counts from 0, so RadioGroup10 has tab_order 9 but still passes 10.
void TForm1::RadioGroup10Click(TObject*) { Answer(10); }
// Button1 is the CountButton of the layout. It ends at 16 + 345 = 361, just left of the count and
// verdict labels, which start at 384 and 408.
void TForm1::Button1Click(TObject*) { ShowResult(); }
// With no menu on this sheet, this button is the only handler here that calls Exit.
void TForm1::Button2Click(TObject*) { shell::Exit(*this); }

}  // namespace Unit1
