/*
 * Shows eight questions on computer-room rules together on one long scrolling sheet, without pages
 * or a menu. The bank, the layout and a scoring rule are joined in kDesign and given to the
 * SheetForm base; the constructor then binds the radio groups and two buttons to the methods at
 * the end. A click on a group passes its question number to Answer, and Button1 asks for the
 * result through ShowResult. The numbers in the bank, the layout and the methods have to agree.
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

// The sheet is far larger than the window. Button1 ends at y = 816 + 25 = 841 against a height of
// 326, and Label3 ends at x = 16 + 1113 = 1129 against a width of 754, so it has to scroll both
// ways. The scroll values are positions within that larger area.
constexpr screens::Window kWindow{
    .caption = "Правила техники безопасности в компьютерном классе",
    .bounds = {204, 257, 754, 326},
    .color = clSkyBlue,
    // The options groups take this font.
    .font = screens::looks::kOptions,
    .scroll_left = 0,
    .scroll_top = 569,
};

// The long prompts of questions 2 and 3 are split into adjacent literals that the compiler joins
// with nothing between them, so the space before the closing quote of the first half is what
// separates the words.
constexpr shell::Question kBank[] = {
    {.number = 1,
     .prompt = "Расстояние от монитора до глаз должно быть:",
     .options = {"50-60 см.", "30-40 см.", "55-70 см."},
     .correct = 0},
    {.number = 2,
     .prompt = "При занятии в компьютерном классе, в случае возникновения неисправности компьютера "
               "небходимо:",
     .options = {"Устранить самостоятельно", "Сообщить учителю", "Сообщить однокласснику"},
     .correct = 1},
    {.number = 3,
     .prompt = "Общим свойством машины Бэббиджа, современного компьютера и человеческого мозга "
               "является возможность обрабатывать ",
     .options = {"Числовую информацию ", "Текстовую информацию", "Звуковую информацию",
                 "Графическую информацию"},
     .correct = 0},
    {.number = 4,
     .prompt = "Какое устройство может оказать вредное воздействие на человека:",
     .options = {"Монитор", "Принтер", "Системный блок", "Модем"},
     .correct = 0},
    {.number = 5,
     .prompt = "За компьютером непрерывно можно работать:",
     .options = {"50-60 мин.", "1,5 часа", "2 часа", "30 мин."},
     .correct = 3},
    {.number = 6,
     .prompt =
         "Можно ли, работая в компьютерном классе, пользоваться без разрешения своими дисками: ",
     .options = {"Да", "А что в этом такого", "Нет"},
     // Chosen here, the design leaving it open: one's own disks need the teacher's leave.
     .correct = 2},
    {.number = 7,
     .prompt = "Правила техники безопасности запрещают работу на компьютере, если",
     .options = {"отключен монитор", "не подключен принтер", "раскрыт корпус системного блока",
                 "колонки издают шум"},
     .correct = 2},
    {.number = 8,
     .prompt = "Компьютер включать нужно в следующей последователбности:",
     .options = {"в любой последовательности", "систеиный блок, монитор, принтер",
                 "монитор, системный блок, принтер", "принтер, монитор, системный блок"},
     .correct = 2},
};
// Uses the general bank check, as this bank mixes three and four options. An index has to fit its
// own entry: correct = 3 is valid in question 5, which lists four options, but would be out of
// range in question 6, which lists three.
static_assert(shell::IsWellFormed(kBank));

// Creation order. One row a line, as in the table it comes from.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Prompt, .bounds = {16, 8, 405, 22}, .question = 1},
    {.name = "Label2", .role = Prompt, .bounds = {16, 96, 900, 22}, .question = 2},
    {.name = "Label3", .role = Prompt, .bounds = {16, 184, 1113, 22}, .question = 3},
    {.name = "Label4", .role = Prompt, .bounds = {16, 288, 589, 22}, .question = 4},
    {.name = "Label5", .role = Prompt, .bounds = {16, 392, 407, 22}, .question = 5},
    {.name = "Label6", .role = Prompt, .bounds = {16, 496, 811, 22}, .question = 6},
    {.name = "Label7", .role = Prompt, .bounds = {16, 592, 627, 22}, .question = 7},
    {.name = "Label8", .role = Prompt, .bounds = {16, 704, 559, 22}, .question = 8},
    {.name = "Label9", .role = CountLabel, .bounds = {448, 820, 5, 24}},
    {.name = "Label10", .role = VerdictLabel, .bounds = {472, 820, 5, 24}},
    {.name = "RadioGroup1", .role = Options, .bounds = {16, 32, 401, 65}, .tab_order = 0, .question = 1},
    {.name = "RadioGroup2", .role = Options, .bounds = {16, 120, 401, 65}, .tab_order = 1, .question = 2},
    {.name = "RadioGroup3", .role = Options, .bounds = {16, 208, 401, 81}, .tab_order = 2, .question = 3},
    {.name = "RadioGroup4", .role = Options, .bounds = {16, 312, 401, 81}, .tab_order = 3, .question = 4},
    {.name = "RadioGroup5", .role = Options, .bounds = {16, 416, 401, 81}, .tab_order = 4, .question = 5},
    {.name = "RadioGroup6", .role = Options, .bounds = {16, 520, 401, 65}, .tab_order = 5, .question = 6},
    {.name = "RadioGroup7", .role = Options, .bounds = {16, 616, 401, 81}, .tab_order = 6, .question = 7},
    {.name = "RadioGroup8", .role = Options, .bounds = {16, 728, 401, 81}, .tab_order = 7, .question = 8},
    {.name = "Button1", .role = CountButton, .bounds = {16, 816, 401, 25}, .tab_order = 8, .font = screens::looks::TimesBold(21, clBlack)},
    {.name = "Button2", .role = ExitButton, .bounds = {816, 812, 81, 25}, .tab_order = 9, .font = screens::looks::TimesBold(21, clBlue)},
};
// clang-format on

constexpr screens::sheet::Design kDesign{
    .window = kWindow,
    .bank = kBank,
    .layout = kLayout,
    .rule = screens::sheet::kEightQuestionRule,
    .options_font = std::nullopt,
};
// Group heights follow the number of options: 65 for three and 81 for four, 16 pixels for the
// extra line. Giving question 1 a fourth option would thus mean raising RadioGroup1 to 81 and
// moving everything below it down by 16. The bank also has to keep matching kEightQuestionRule, so
// a change in the number of questions calls for another look at the rule.
static_assert(screens::sheet::IsWellFormed(kDesign));

// The sheet has no menu: every handler is bound to a control of the layout.
constexpr Handler<TForm1> kHandlers[] = {
    {"RadioGroup1", &TForm1::RadioGroup1Click}, {"RadioGroup2", &TForm1::RadioGroup2Click},
    {"RadioGroup3", &TForm1::RadioGroup3Click}, {"RadioGroup4", &TForm1::RadioGroup4Click},
    {"RadioGroup5", &TForm1::RadioGroup5Click}, {"RadioGroup6", &TForm1::RadioGroup6Click},
    {"RadioGroup7", &TForm1::RadioGroup7Click}, {"RadioGroup8", &TForm1::RadioGroup8Click},
    {"Button1", &TForm1::Button1Click},         {"Button2", &TForm1::Button2Click},
};
// Ten of the twenty controls have a row; the prompts and the count and verdict labels take no
// clicks here.
static_assert(screens::HandlersFit<screens::sheet::Role, TForm1>(kLayout, {}, kHandlers));

}  // namespace

// Starts as null, and constructing a form does not by itself fill it in.
TForm1* Form1 = nullptr;

// The controls are described by kDesign, so the base has to be constructed from it before names
// can be bound to methods.
TForm1::TForm1() : SheetForm(kDesign) { screens::BindHandlers<TForm1>(*this, kHandlers); }

// The fixed number stands in for the unused sender and matches the question field of RadioGroup1
// in the layout.
void TForm1::RadioGroup1Click(TObject*) { Answer(1); }
void TForm1::RadioGroup2Click(TObject*) { Answer(2); }
void TForm1::RadioGroup3Click(TObject*) { Answer(3); }
void TForm1::RadioGroup4Click(TObject*) { Answer(4); }
void TForm1::RadioGroup5Click(TObject*) { Answer(5); }
void TForm1::RadioGroup6Click(TObject*) { Answer(6); }
void TForm1::RadioGroup7Click(TObject*) { Answer(7); }
void TForm1::RadioGroup8Click(TObject*) { Answer(8); }
// The count and verdict labels stand on the same line as this button, starting at x = 448 and 472,
// just past its right edge at 16 + 401 = 417. No check for unanswered questions is made before the
// call.
void TForm1::Button1Click(TObject*) { ShowResult(); }
// With no menu on this sheet, this is the only method here that calls shell::Exit.
void TForm1::Button2Click(TObject*) { shell::Exit(*this); }

}  // namespace Unit1
