/*
 * Builds a ten-question Microsoft Word quiz with one question to a tab page and a photograph under
 * ten numbered cover panels. The window, menu, bank and layout are constant tables that kDesign
 * joins for TabbedForm, which also receives the photograph. Once the base class is built, the
 * constructor binds radio groups, menu items and the exit button to methods by name. Clicks in a
 * group then go to Answer with the question number, and the remaining handlers show the result,
 * the instructions or the about box, or exit.
 */
#include "Unit1.h"

#include "screens/form.h"
#include "shell/commands.h"
#include "shell/photograph.h"

namespace Unit1 {

using forms::clWindowText;
using screens::Handler;
using screens::MenuRow;
using screens::tabbed::Control;
namespace looks = screens::looks;
using enum screens::tabbed::Role;

namespace {

// Color and font are left out, so both take the defaults of screens::Window. The size has to hold
// the lowest and rightmost controls: the photograph and its panels end at y = 497, and the page
// control and exit button at x = 705.
constexpr screens::Window kWindow{
    .caption = "Текстовый процессор Microsoft Word",
    .bounds = {192, 114, 736, 566},
};

// Prompts in Label1 .. Label10.
constexpr shell::Question kBank[] = {
    {.number = 1,
     .prompt = "Программа для создания, редактирования, форматирования документов -",
     .options = {"текстовый редактор", "графический редактор", "электронная таблица"},
     .correct = 0},  // Label1
    {.number = 2,
     .prompt = "Файлы, созданные в Microsoft Word имеют расширение",
     .options = {"xls", "bmp", "doc"},
     .correct = 2},  // Label2
    {.number = 3,
     .prompt = "Что такое редактирование документа?",
     .options = {"добавление, удаление, перемещение и изменение фрагментов документа",
                 "изменение внешнего вида документа", "копирование документа"},
     .correct = 0},  // Label3
    {.number = 4,
     .prompt = "Форматирование - это",
     .options = {"добавление, удаление, перемещение и изменение фрагментов документа",
                 "изменение внешнего вида документа", "копирование документа"},
     .correct = 1},  // Label4
    {.number = 5,
     .prompt = "На горизонтальной линейке в окне MS Word можно изменить",
     .options = {"поля страницы, отступ абзаца", "поля страницы", "интервал между страницами"},
     .correct = 0},  // Label5
    {.number = 6,
     .prompt = "Единица измерения размера символов -",
     .options = {"мм", "см", "пункт"},
     .correct = 2},  // Label6
    {.number = 7,
     .prompt = "Верно ли:\"Панель инструментов дублирует команды строки меню\"?",
     .options = {"да", "нет"},
     .correct = 0},  // Label7
    {.number = 8,
     .prompt = "Панель \"Рисование\" MS Word - это",
     .options = {"растровый графический редактор", "векторный графический редактор",
                 "графический редактор"},
     .correct = 1},  // Label8
    {.number = 9,
     .prompt = "Для удаления рисунка в MS Word необходимо:",
     .options = {"щелкнуть по клавише Delete", "щелкнуть по клавише Backspace",
                 "выделить рисунок и нажать клавишу Delete"},
     .correct = 2},  // Label9
    {.number = 10,
     .prompt = "В MS Word команду Вставить необходимо задавать после: ",
     .options = {"установки курсора в определенном месте", "сохранения файла",
                 "веделения фрагмента текста"},
     .correct = 0},  // Label10
};
// The bank has a check of its own for tabbed quizzes. Question 7 has two options where the others
// have three, so code that walks the options must not assume a fixed count. As elsewhere, correct
// counts from 0: question 2 has correct = 2, meaning "doc".
static_assert(screens::tabbed::IsTabbedBank(kBank));

// One row a control, in creation order: the result label, the page control with its pages, the
// exit button, the photograph with its cover panels.
// Of the cover panels, the last column is 8 pixels narrower than the others, the bottom row 8
// pixels taller.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label11", .role = Result, .bounds = {344, 280, 0, 24}, .font = screens::looks::Result(21)},
    {.name = "PageControl1", .role = Pages, .bounds = {8, 32, 697, 241}, .tab_order = 0},
    {.name = "TabSheet1", .role = Page, .parent = "PageControl1", .question = 1},
    {.name = "Label1", .role = Prompt, .parent = "TabSheet1", .bounds = {16, 16, 647, 22}, .question = 1},
    {.name = "RadioGroup1", .role = Options, .parent = "TabSheet1", .bounds = {16, 48, 657, 105}, .tab_order = 0, .question = 1},
    {.name = "TabSheet2", .role = Page, .parent = "PageControl1", .question = 2},
    {.name = "Label2", .role = Prompt, .parent = "TabSheet2", .bounds = {16, 16, 491, 22}, .question = 2},
    {.name = "RadioGroup2", .role = Options, .parent = "TabSheet2", .bounds = {16, 48, 657, 105}, .tab_order = 0, .question = 2},
    {.name = "TabSheet3", .role = Page, .parent = "PageControl1", .question = 3},
    {.name = "Label3", .role = Prompt, .parent = "TabSheet3", .bounds = {16, 16, 340, 22}, .question = 3},
    {.name = "RadioGroup3", .role = Options, .parent = "TabSheet3", .bounds = {16, 48, 657, 105}, .tab_order = 0, .question = 3},
    {.name = "TabSheet4", .role = Page, .parent = "PageControl1", .question = 4},
    {.name = "Label4", .role = Prompt, .parent = "TabSheet4", .bounds = {16, 16, 194, 22}, .question = 4},
    {.name = "RadioGroup4", .role = Options, .parent = "TabSheet4", .bounds = {16, 48, 657, 105}, .tab_order = 0, .question = 4},
    {.name = "TabSheet5", .role = Page, .parent = "PageControl1", .question = 5},
    {.name = "Label5", .role = Prompt, .parent = "TabSheet5", .bounds = {16, 16, 544, 22}, .question = 5},
    {.name = "RadioGroup5", .role = Options, .parent = "TabSheet5", .bounds = {16, 48, 657, 105}, .tab_order = 0, .question = 5},
    {.name = "TabSheet6", .role = Page, .parent = "PageControl1", .question = 6},
    {.name = "Label6", .role = Prompt, .parent = "TabSheet6", .bounds = {16, 16, 349, 22}, .question = 6},
    {.name = "RadioGroup6", .role = Options, .parent = "TabSheet6", .bounds = {16, 48, 657, 105}, .tab_order = 0, .question = 6},
    {.name = "TabSheet7", .role = Page, .parent = "PageControl1", .question = 7},
    {.name = "Label7", .role = Prompt, .parent = "TabSheet7", .bounds = {16, 16, 604, 22}, .question = 7},
    {.name = "RadioGroup7", .role = Options, .parent = "TabSheet7", .bounds = {16, 48, 657, 105}, .tab_order = 0, .question = 7},
    {.name = "TabSheet8", .role = Page, .parent = "PageControl1", .question = 8},
    {.name = "Label8", .role = Prompt, .parent = "TabSheet8", .bounds = {16, 16, 314, 22}, .question = 8},
    {.name = "RadioGroup8", .role = Options, .parent = "TabSheet8", .bounds = {16, 48, 657, 105}, .tab_order = 0, .question = 8},
    {.name = "TabSheet9", .role = Page, .parent = "PageControl1", .question = 9},
    {.name = "Label9", .role = Prompt, .parent = "TabSheet9", .bounds = {16, 16, 410, 22}, .question = 9},
    {.name = "RadioGroup9", .role = Options, .parent = "TabSheet9", .bounds = {16, 48, 657, 105}, .tab_order = 0, .question = 9},
    {.name = "TabSheet10", .role = Page, .parent = "PageControl1", .question = 10},
    {.name = "Label10", .role = Prompt, .parent = "TabSheet10", .bounds = {16, 16, 519, 22}, .question = 10},
    {.name = "RadioGroup10", .role = Options, .parent = "TabSheet10", .bounds = {16, 48, 657, 105}, .tab_order = 0, .question = 10},
    {.name = "Button1", .role = ExitButton, .bounds = {592, 448, 113, 41}, .tab_order = 1, .font = screens::looks::TimesBold(19, clWindowText)},
    {.name = "Image1", .role = Picture, .bounds = {8, 280, 273, 217}},  // the photograph is 271 x 217
    {.name = "Panel1", .role = Cover, .bounds = {8, 280, 57, 105}, .question = 1},
    {.name = "Panel2", .role = Cover, .bounds = {64, 280, 57, 105}, .question = 2},
    {.name = "Panel3", .role = Cover, .bounds = {120, 280, 57, 105}, .question = 3},
    {.name = "Panel4", .role = Cover, .bounds = {176, 280, 57, 105}, .question = 4},
    {.name = "Panel5", .role = Cover, .bounds = {232, 280, 49, 105}, .question = 5},
    {.name = "Panel6", .role = Cover, .bounds = {8, 384, 57, 113}, .question = 6},
    {.name = "Panel7", .role = Cover, .bounds = {64, 384, 57, 113}, .question = 7},
    {.name = "Panel8", .role = Cover, .bounds = {120, 384, 57, 113}, .question = 8},
    {.name = "Panel9", .role = Cover, .bounds = {176, 384, 57, 113}, .question = 9},
    {.name = "Panel10", .role = Cover, .bounds = {232, 384, 49, 113}, .question = 10},
};
// clang-format on

constexpr MenuRow kMenu[] = {
    {.name = "N1", .caption = looks::kTestMenu},
    {.name = "N2", .caption = looks::kResultItem, .parent = "N1"},
    {.name = "N3", .caption = looks::kExit, .parent = "N1"},
    {.name = "N4", .caption = looks::kHelpMenu},
    {.name = "N5", .caption = "Иструкция", .parent = "N4"},
    {.name = "N6", .caption = looks::kAboutItem, .parent = "N4"},
};
// N1 and N4 are the top-level menus and have no handler, since they only hold the items below
// them. The other four rows name one of these two as their parent and each have an entry in
// kHandlers.
static_assert(screens::IsWellFormed(kMenu));

// The ten cover panels form two rows of five over Image1, and neighbours share one pixel: Panel1
// spans x 8 to 65 and Panel2 starts at 64. The last column ends at 232 + 49 = 281, which is 8 +
// 273, and the bottom row at 384 + 113 = 497, which is 280 + 217. If the picture moves or changes
// size, the panels have to follow. With stretch off, the 271-pixel-wide photograph is not widened
// to the control's 273.
constexpr screens::tabbed::Design kDesign{
    .window = kWindow,
    .menu = kMenu,
    .bank = kBank,
    .layout = kLayout,
    .stretch = false,
};
// Tab order is counted separately inside each parent. That is why every radio group has 0 on its
// own page, while on the form itself the page control has 0 and the exit button 1.
static_assert(screens::tabbed::IsWellFormed(kDesign));

// Names in this table must match the layout and menu exactly, because binding goes by string. Its
// order differs from the layout's, which is harmless as long as each name is paired with its own
// method.
constexpr Handler<TForm1> kHandlers[] = {
    {"RadioGroup1", &TForm1::RadioGroup1Click},
    {"RadioGroup2", &TForm1::RadioGroup2Click},
    {"RadioGroup3", &TForm1::RadioGroup3Click},
    {"RadioGroup4", &TForm1::RadioGroup4Click},
    {"RadioGroup5", &TForm1::RadioGroup5Click},
    {"RadioGroup6", &TForm1::RadioGroup6Click},
    {"RadioGroup7", &TForm1::RadioGroup7Click},
    {"RadioGroup8", &TForm1::RadioGroup8Click},
    {"RadioGroup9", &TForm1::RadioGroup9Click},
    {"RadioGroup10", &TForm1::RadioGroup10Click},
    {"N2", &TForm1::N2Click},
    {"N3", &TForm1::N3Click},
    {"N5", &TForm1::N5Click},
    {"N6", &TForm1::N6Click},
    {"Button1", &TForm1::Button1Click},
};
// Takes both the layout and the menu, as the table mixes controls such as RadioGroup1 and Button1
// with menu rows such as N2.
static_assert(screens::HandlersFit<screens::tabbed::Role, TForm1>(kLayout, kMenu, kHandlers));

}  // namespace

// Null until it is assigned from outside this constructor, so it must not be dereferenced before
// then.
TForm1* Form1 = nullptr;

// The base class gets the photograph together with the design, so both are in place before any
// handler is attached. The template argument names this class because the table holds pointers to
// its own methods, not to those of TabbedForm.
TForm1::TForm1() : TabbedForm(kDesign, shell::Photograph()) {
    screens::BindHandlers<TForm1>(*this, kHandlers);
}

// The number passed is the question's number in kBank, starting at 1, and must agree with the
// question field of the same radio group in kLayout. The chosen option is not passed.
void TForm1::RadioGroup1Click(TObject*) { Answer(1); }
void TForm1::RadioGroup2Click(TObject*) { Answer(2); }
void TForm1::RadioGroup3Click(TObject*) { Answer(3); }
void TForm1::RadioGroup4Click(TObject*) { Answer(4); }
void TForm1::RadioGroup5Click(TObject*) { Answer(5); }
void TForm1::RadioGroup6Click(TObject*) { Answer(6); }
// Works the same for the two-option question, since no option position appears in the call.
void TForm1::RadioGroup7Click(TObject*) { Answer(7); }
void TForm1::RadioGroup8Click(TObject*) { Answer(8); }
void TForm1::RadioGroup9Click(TObject*) { Answer(9); }
void TForm1::RadioGroup10Click(TObject*) { Answer(10); }
// Reached from the menu alone; unlike the spreadsheet quiz, this form has no button for the
// result.
void TForm1::N2Click(TObject*) { ShowResult(); }
// Does the same as Button1Click, so a change to how the quiz exits belongs in both.
void TForm1::N3Click(TObject*) { shell::Exit(*this); }
// Instructions and the about box come from the shell and take nothing from this form, so their
// content cannot be changed here.
void TForm1::N5Click(TObject*) { shell::ShowInstructions(); }
void TForm1::N6Click(TObject*) { shell::ShowAbout(); }
void TForm1::Button1Click(TObject*) { shell::Exit(*this); }

}  // namespace Unit1
