/*
 * Builds a six-question quiz on Russian spelling and grammar from constant tables and routes its
 * clicks to GradedForm. The bank supplies the questions, the layout and menu place controls by
 * name, and kDesign joins them for the base class. The constructor builds the form from that
 * design, then binds control names to methods. After that, a click on an option reports a question
 * and an option position to Answer, while the menu commands show the result, finish, restart, exit
 * or give help. The static_asserts stop the build when a check on these tables fails.
 */
#include "Unit1.h"

#include <iterator>

#include "forms/dialogs.h"
#include "screens/form.h"
#include "shell/commands.h"
#include "shell/photograph.h"

namespace Unit1 {

using namespace forms;
using screens::Handler;
using screens::MenuRow;
using screens::graded::Control;
using enum screens::graded::Role;

namespace {

// Bounds are left, top, width and height. The 928 by 480 window has to hold the whole layout: the
// picture ends furthest right, at 472 + 337 = 809, and the mark ends lowest, at 336 + 37 = 373.
constexpr screens::Window kWindow{
    .caption = "Тестируемая программа",
    .bounds = {227, 139, 928, 480},
    .color = clMenu,
    .font = {.Name = "MS Sans Serif", .Height = 11, .Color = clWindowText},
};

// Question 2's first option begins with a Latin a (U+0061), its second with a Cyrillic а.
constexpr shell::Question kBank[] = {
    {.number = 1,
     .prompt = "ж...-ш... пишется с буквой  ",
     .options = {"ы", "и", "е", "и"},
     .correct = 1},
    {.number = 2,
     .prompt = "после Ч и Щ пишутся гласные ...",
     .options = {"a, ю", "а,у", "ъ,ь", "Нет правильного ответа"},
     .correct = 1},
    {.number = 3,
     .prompt = "\"Не\" с глаголами пишется ...",
     .options = {"Вместе", "Через дефис", "Через запятую", "Раздельно"},
     .correct = 3},
    {.number = 4,
     .prompt = "Вставьте пропущенную букву: \"серебря...ый\"",
     .options = {"н", "нн", "л", "с"},
     .correct = 0},
    {.number = 5,
     .prompt = "Выберите правильный вариант написания",
     .options = {"Робота", "Робата", "Рабода", "Работа"},
     .correct = 3},
    {.number = 6,
     .prompt = "Сколько всего падежей в русском языке?",
     .options = {"6", "5", "7", "5"},
     .correct = 0},
};
// A question's number counts from 1 but correct counts from 0: question 5 has correct = 3, its
// fourth option, "Работа". The check runs at compile time, so the bank has to stay constexpr.
// Reordering a question's options means changing correct with them.
static_assert(shell::IsWellFormed(kBank));

// These fonts leave out Name, so the typeface is whatever TFont defaults to.
constexpr TFont kMarkCaption{.Height = 19, .Bold = true, .Color = clBlue};
constexpr TFont kMark{.Height = 32, .Bold = true, .Color = clRed};
// The number in a prompt font's name fits a point size, and Height the same size in pixels at 96
// dpi: 10 * 96 / 72 = 13.3 gives 13, 12 gives 16, and 14 gives 18.7, rounded to 19.
constexpr TFont kPrompt10{.Height = 13, .Bold = true, .Color = clRed};
constexpr TFont kPrompt12{.Height = 16, .Bold = true, .Color = clRed};
constexpr TFont kPrompt14{.Height = 19, .Bold = true, .Color = clRed};
// Differs from kPrompt12 only in leaving Bold at its default; question 6 alone uses it.
constexpr TFont kPrompt12Regular{.Height = 16, .Color = clRed};

// One row a control, in creation order: the mark with its caption, the page control with each
// page's prompt, box and option buttons, then the photograph with its cover panels. On page 2,
// RadioButton5 is created last and so shown topmost.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label7", .role = MarkCaption, .bounds = {80, 304, 202, 24}, .font = kMarkCaption, .text = "Ваша оценка равна: "},
    {.name = "Label8", .role = Mark, .bounds = {152, 336, 11, 37}, .font = kMark},
    {.name = "PageControl1", .role = Pages, .bounds = {80, 56, 377, 249}},
    {.name = "TabSheet1", .role = Page, .parent = "PageControl1", .question = 1},
    {.name = "Label1", .role = Prompt, .parent = "TabSheet1", .bounds = {56, 8, 227, 20}, .question = 1, .font = kPrompt12},
    {.name = "GroupBox1", .role = Box, .parent = "TabSheet1", .bounds = {0, 32, 337, 153}, .question = 1},
    {.name = "RadioButton1", .role = Option, .parent = "GroupBox1", .bounds = {16, 24, 113, 17}, .question = 1},
    {.name = "RadioButton2", .role = Option, .parent = "GroupBox1", .bounds = {16, 48, 113, 17}, .question = 1},
    {.name = "RadioButton3", .role = Option, .parent = "GroupBox1", .bounds = {16, 72, 113, 17}, .question = 1},
    {.name = "RadioButton4", .role = Option, .parent = "GroupBox1", .bounds = {16, 96, 113, 17}, .question = 1},
    {.name = "TabSheet2", .role = Page, .parent = "PageControl1", .question = 2},
    {.name = "Label2", .role = Prompt, .parent = "TabSheet2", .bounds = {16, 0, 316, 24}, .question = 2, .font = kPrompt14},
    {.name = "GroupBox2", .role = Box, .parent = "TabSheet2", .bounds = {8, 40, 329, 145}, .question = 2},
    {.name = "RadioButton6", .role = Option, .parent = "GroupBox2", .bounds = {24, 64, 113, 17}, .question = 2},
    {.name = "RadioButton7", .role = Option, .parent = "GroupBox2", .bounds = {24, 88, 113, 17}, .question = 2},
    {.name = "RadioButton8", .role = Option, .parent = "GroupBox2", .bounds = {24, 112, 177, 17}, .question = 2},
    {.name = "RadioButton5", .role = Option, .parent = "GroupBox2", .bounds = {24, 40, 113, 17}, .question = 2},
    {.name = "TabSheet3", .role = Page, .parent = "PageControl1", .question = 3},
    {.name = "Label3", .role = Prompt, .parent = "TabSheet3", .bounds = {32, 0, 282, 24}, .question = 3, .font = kPrompt14},
    {.name = "GroupBox3", .role = Box, .parent = "TabSheet3", .bounds = {8, 32, 329, 153}, .question = 3},
    {.name = "RadioButton9", .role = Option, .parent = "GroupBox3", .bounds = {24, 24, 113, 17}, .question = 3},
    {.name = "RadioButton10", .role = Option, .parent = "GroupBox3", .bounds = {24, 48, 113, 17}, .question = 3},
    {.name = "RadioButton11", .role = Option, .parent = "GroupBox3", .bounds = {24, 72, 113, 17}, .question = 3},
    {.name = "RadioButton12", .role = Option, .parent = "GroupBox3", .bounds = {24, 96, 113, 17}, .question = 3},
    {.name = "TabSheet4", .role = Page, .parent = "PageControl1", .question = 4},
    {.name = "Label4", .role = Prompt, .parent = "TabSheet4", .bounds = {8, 8, 336, 16}, .question = 4, .font = kPrompt10},
    {.name = "GroupBox4", .role = Box, .parent = "TabSheet4", .bounds = {8, 32, 329, 153}, .question = 4},
    {.name = "RadioButton13", .role = Option, .parent = "GroupBox4", .bounds = {32, 16, 113, 17}, .question = 4},
    {.name = "RadioButton14", .role = Option, .parent = "GroupBox4", .bounds = {32, 40, 113, 17}, .question = 4},
    {.name = "RadioButton15", .role = Option, .parent = "GroupBox4", .bounds = {32, 64, 113, 17}, .question = 4},
    {.name = "RadioButton16", .role = Option, .parent = "GroupBox4", .bounds = {32, 88, 113, 17}, .question = 4},
    {.name = "TabSheet5", .role = Page, .parent = "PageControl1", .question = 5},
    {.name = "Label5", .role = Prompt, .parent = "TabSheet5", .bounds = {0, 8, 362, 20}, .question = 5, .font = kPrompt12},
    {.name = "GroupBox5", .role = Box, .parent = "TabSheet5", .bounds = {8, 48, 329, 137}, .question = 5},
    {.name = "RadioButton17", .role = Option, .parent = "GroupBox5", .bounds = {40, 16, 113, 17}, .question = 5},
    {.name = "RadioButton18", .role = Option, .parent = "GroupBox5", .bounds = {40, 40, 113, 17}, .question = 5},
    {.name = "RadioButton19", .role = Option, .parent = "GroupBox5", .bounds = {40, 64, 113, 17}, .question = 5},
    {.name = "RadioButton20", .role = Option, .parent = "GroupBox5", .bounds = {40, 88, 113, 17}, .question = 5},
    {.name = "TabSheet6", .role = Page, .parent = "PageControl1", .question = 6},
    {.name = "Label6", .role = Prompt, .parent = "TabSheet6", .bounds = {16, 8, 316, 20}, .question = 6, .font = kPrompt12Regular},
    {.name = "GroupBox6", .role = Box, .parent = "TabSheet6", .bounds = {16, 48, 321, 137}, .question = 6},
    {.name = "RadioButton21", .role = Option, .parent = "GroupBox6", .bounds = {40, 16, 113, 17}, .question = 6},
    {.name = "RadioButton22", .role = Option, .parent = "GroupBox6", .bounds = {40, 40, 113, 17}, .question = 6},
    {.name = "RadioButton23", .role = Option, .parent = "GroupBox6", .bounds = {40, 64, 113, 17}, .question = 6},
    {.name = "RadioButton24", .role = Option, .parent = "GroupBox6", .bounds = {40, 88, 113, 17}, .question = 6},
    {.name = "Image1", .role = Picture, .bounds = {472, 32, 337, 313}},
    {.name = "Panel1", .role = Cover, .bounds = {472, 32, 177, 105}, .question = 1},
    {.name = "Panel2", .role = Cover, .bounds = {648, 32, 161, 105}, .question = 2},
    {.name = "Panel3", .role = Cover, .bounds = {472, 136, 177, 97}, .question = 3},
    {.name = "Panel4", .role = Cover, .bounds = {648, 136, 161, 97}, .question = 4},
    {.name = "Panel5", .role = Cover, .bounds = {472, 232, 177, 113}, .question = 5},
    {.name = "Panel6", .role = Cover, .bounds = {648, 232, 161, 113}, .question = 6},
};
// clang-format on

constexpr MenuRow kMenu[] = {
    {.name = "N1", .caption = "Меню"},
    {.name = "N5", .caption = screens::looks::kTestMenu, .parent = "N1"},
    {.name = "N6", .caption = "Заново", .parent = "N5"},
    {.name = "N7", .caption = "Закончить", .parent = "N5"},
    {.name = "N2", .caption = screens::looks::kResultItem, .parent = "N1"},
    {.name = "N3", .caption = screens::looks::kExit, .parent = "N1"},
    {.name = "N4", .caption = "Справка"},
    {.name = "N8", .caption = "Помощь", .parent = "N4"},
};
// Rows are tied to their parents by name, and each parent stands above its children. N6 sits under
// N5, which sits under N1, so restarting is two levels below the menu bar. Renaming a row means
// changing the parent field of its children, and its entry in kHandlers if it has one.
static_assert(screens::IsWellFormed(kMenu));

// Designated initializers must follow the order in which Design declares its fields, so new
// entries cannot go just anywhere. opens_on is 6, the number of the last question in the bank, and
// needs another look if questions are removed. result_item refers to a menu row by name and must
// stay the row whose handler calls ShowResult.
constexpr screens::graded::Design kDesign{
    .window = kWindow,
    .bank = kBank,
    .layout = kLayout,
    .menu = kMenu,
    .opens_on = 6,
    .result_item = "N2",
};
// The cover panels in the layout tile the picture, with neighbours sharing one pixel. Panel1 runs
// from x 472 to 649 while Panel2 starts at 648, and Panel6 ends at 648 + 161 = 809 and 232 + 113 =
// 345, the picture's own right and bottom edges. Moving or resizing Image1 therefore means
// recomputing all six panels, or part of the photograph shows from the start.
static_assert(screens::graded::IsWellFormed(kDesign));

// Shown by N8, modal and centred on the screen.
constexpr std::string_view kHelp =
    "Если ответить правильно на все вопросы то откроется вся картинка";

// clang-format off
constexpr Handler<TForm1> kHandlers[] = {
    {"RadioButton1", &TForm1::RadioButton1Click},   {"RadioButton2", &TForm1::RadioButton2Click},
    {"RadioButton3", &TForm1::RadioButton3Click},   {"RadioButton4", &TForm1::RadioButton4Click},
    {"RadioButton5", &TForm1::RadioButton5Click},   {"RadioButton6", &TForm1::RadioButton6Click},
    {"RadioButton7", &TForm1::RadioButton7Click},   {"RadioButton8", &TForm1::RadioButton8Click},
    {"RadioButton9", &TForm1::RadioButton9Click},   {"RadioButton10", &TForm1::RadioButton10Click},
    {"RadioButton11", &TForm1::RadioButton11Click}, {"RadioButton12", &TForm1::RadioButton12Click},
    {"RadioButton13", &TForm1::RadioButton13Click}, {"RadioButton14", &TForm1::RadioButton14Click},
    {"RadioButton15", &TForm1::RadioButton15Click}, {"RadioButton16", &TForm1::RadioButton16Click},
    {"RadioButton17", &TForm1::RadioButton17Click}, {"RadioButton18", &TForm1::RadioButton18Click},
    {"RadioButton19", &TForm1::RadioButton19Click}, {"RadioButton20", &TForm1::RadioButton20Click},
    {"RadioButton21", &TForm1::RadioButton21Click}, {"RadioButton22", &TForm1::RadioButton22Click},
    {"RadioButton23", &TForm1::RadioButton23Click}, {"RadioButton24", &TForm1::RadioButton24Click},
    {"N2", &TForm1::N2Click}, {"N7", &TForm1::N7Click}, {"N6", &TForm1::N6Click},
    {"N3", &TForm1::N3Click}, {"N8", &TForm1::N8Click},
};
// clang-format on
static_assert(screens::HandlersFit<screens::graded::Role, TForm1>(kLayout, kMenu, kHandlers));
// The 5 stands for the menu entries N2, N7, N6, N3 and N8, so 29 handlers leave 24. Question 7 is
// one past the end of the bank, so its first button would be number 25, and 25 - 1 is the count of
// real option buttons. Adding a menu handler means raising the 5; adding a question means raising
// the 7.
static_assert(std::size(kHandlers) - 5 == screens::graded::FirstButton(kBank, 7) - 1,
              "a handler for every option button");

}  // namespace

// Starts null, and the constructor below does not set it, so nothing may use the form through this
// pointer until it has been assigned.
TForm1* Form1 = nullptr;

// The base class is constructed from the design first, and only then are the handlers bound,
// because binding needs a form to work on. The tables are namespace-scope constants and outlive
// the form, so references to them stay valid for as long as it exists.
TForm1::TForm1() : GradedForm(kDesign, shell::Photograph()) {
    screens::BindHandlers<TForm1>(*this, kHandlers);
}

// Each handler answers its own question with its own position; the bank knows the right one.
void TForm1::RadioButton1Click(TObject*) { Answer(1, 0); }
// Button n belongs to question (n - 1) / 4 + 1 at position (n - 1) % 4. For RadioButton2 that is
// question 1, position 1, which equals the bank's correct value.
void TForm1::RadioButton2Click(TObject*) { Answer(1, 1); }
void TForm1::RadioButton3Click(TObject*) { Answer(1, 2); }
void TForm1::RadioButton4Click(TObject*) { Answer(1, 3); }
// RadioButton5 is the last option created on page 2 but still stands for position 0. The position
// follows the button's number and its place on the page (top 40, above the others), not the row
// order in kLayout.
void TForm1::RadioButton5Click(TObject*) { Answer(2, 0); }
// Position 1 is the correct one for question 2.
void TForm1::RadioButton6Click(TObject*) { Answer(2, 1); }
void TForm1::RadioButton7Click(TObject*) { Answer(2, 2); }
void TForm1::RadioButton8Click(TObject*) { Answer(2, 3); }
void TForm1::RadioButton9Click(TObject*) { Answer(3, 0); }
void TForm1::RadioButton10Click(TObject*) { Answer(3, 1); }
void TForm1::RadioButton11Click(TObject*) { Answer(3, 2); }
// The last position, 3, is the correct one for question 3.
void TForm1::RadioButton12Click(TObject*) { Answer(3, 3); }
// Question 4 has its correct option first, at position 0.
void TForm1::RadioButton13Click(TObject*) { Answer(4, 0); }
void TForm1::RadioButton14Click(TObject*) { Answer(4, 1); }
void TForm1::RadioButton15Click(TObject*) { Answer(4, 2); }
void TForm1::RadioButton16Click(TObject*) { Answer(4, 3); }
void TForm1::RadioButton17Click(TObject*) { Answer(5, 0); }
// By the same rule, 17 / 4 + 1 = 5 and 17 % 4 = 1.
void TForm1::RadioButton18Click(TObject*) { Answer(5, 1); }
void TForm1::RadioButton19Click(TObject*) { Answer(5, 2); }
void TForm1::RadioButton20Click(TObject*) { Answer(5, 3); }
// Position 0, the option "6", is the correct one for question 6.
void TForm1::RadioButton21Click(TObject*) { Answer(6, 0); }
// This option and RadioButton24 show the same text, "5", yet report positions 1 and 3: an answer
// is identified by its position, not by its wording.
void TForm1::RadioButton22Click(TObject*) { Answer(6, 1); }
void TForm1::RadioButton23Click(TObject*) { Answer(6, 2); }
void TForm1::RadioButton24Click(TObject*) { Answer(6, 3); }
// N2 is also the result_item named in kDesign, so moving this command to another menu row means
// changing both places.
void TForm1::N2Click(TObject*) { ShowResult(); }
// N7 and N6 are the two entries of the N5 submenu. Their numbers run opposite to their handlers
// here, so go by the captions in kMenu: N7 ends the test and N6 starts it again.
void TForm1::N7Click(TObject*) { Finish(); }
void TForm1::N6Click(TObject*) { Restart(); }
// Passes the form itself, since shell::Exit is a free function and not a member of the base class.
void TForm1::N3Click(TObject*) { shell::Exit(*this); }
// OK is the only button offered, so there is no choice to act on and the dialog's result is not
// used.
void TForm1::N8Click(TObject*) {
    MessageDlg(kHelp, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, 0);
}

}  // namespace Unit1
