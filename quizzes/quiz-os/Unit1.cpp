/*
 * Defines a tabbed quiz of ten questions on operating systems and files, with a picture at the
 * right under ten cover panels. The tables are fixed at compile time and checked by assertions,
 * then joined in kDesign, from which the TabbedForm base is constructed. Once that is done, the
 * constructor attaches the methods at the end to radio groups, menu items and the exit button
 * through the names in kHandlers. Each radio group method forwards a fixed question number to
 * Answer, which has to agree with the numbers in the bank and the layout, while the menu methods
 * show the result, leave the quiz or open the help texts.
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

// The width covers two areas side by side: the page control ends at x = 8 + 561 = 569, and the
// picture runs from 584 to 584 + 321 = 905. Widening the pages by more than 15 pixels would push
// them over the picture unless both it and its covers move.
constexpr screens::Window kWindow{
    .caption = "Операционная система и файловая структура",
    .bounds = {228, 157, 932, 446},
};

// Prompts in Label2 .. Label11.
constexpr shell::Question kBank[] = {
    {.number = 1,
     .prompt = "Начальная загрузка ОС осуществляется:",
     .options = {"при включение компьютера в сеть", "клавишами ALT + DEL", "клавишами CTRL + DEL",
                 "клавишей DEL"},
     .correct = 0},  // Label2
    {.number = 2,
     .prompt = "MS-DOS загружается в ПК:",
     .options = {"с обычной дискеты", "с системной дискеты", "с любого диска",
                 "нет верного ответа"},
     .correct = 1},  // Label3
    {.number = 3,
     .prompt = "Диалог пользователя осуществляется с помощью:",
     .options = {"команд в командной строке", "речи", "\"мышки\"", "дискеты"},
     .correct = 0},  // Label4
    {.number = 4,
     .prompt = "Операционная система относится:",
     .options = {"к системному программному обеспечению", "к программ-оболчкам",
                 "к прикладному программному обеспечению", "к приложениям"},
     .correct = 0},  // Label5
    {.number = 5,
     .prompt = "Выберите правильное имя файла:",
     .options = {"LES.BMP", "1DOKUM.", "LIST.3.EXE", "INFO\\RMATIKA:TXT"},
     .correct = 0},  // Label6
    {.number = 6,
     .prompt = "В каком файле может храниться рисунок?",
     .options = {"TEST.EXE", "ZADAN.TXT", "COMMAND.COM", "CREML.BMP"},
     .correct = 3},  // Label7
    {.number = 7,
     .prompt = "Количество ячеек FAT-таблицы зависит:",
     .options = {"от длины файла", "от размера диска", "независимая величина",
                 "от количества кластеров на диске"},
     .correct = 3},  // Label8
    {.number = 8,
     .prompt = "Необходимым компонентом операционной системы является:",
     .options = {"оперативная память", "командный процессор", "центральный процессор",
                 "файл конфигурации системы"},
     .correct = 1},  // Label9
    {.number = 9,
     .prompt = "Что такое файл?",
     .options = {"алгоритм всех программ", "часть электронного диска",
                 "программа для редактирования текстов", "поименованная область диска"},
     .correct = 3},  // Label10
    {.number = 10,
     .prompt = "Какой символ нельзя применять в имени файла?",
     .options = {"скобки", "двоеточие", "равенство", "знак вопроса"},
     .correct = 1},  // Label11
};
// Every entry has four options, so correct may run from 0 to 3; question 7 uses 3, the last
// option, and question 2 uses 1, the second. The doubled backslash in question 5 is a C++ escape
// and shows as a single one. Text that grows here has to fit the layout below, where the option
// groups are all 369 wide and 145 high.
static_assert(screens::tabbed::IsTabbedBank(kBank));

// One row a control, in creation order: the result label, the page control with its pages, the
// exit button, the photograph with its cover panels.
// The page control at the left, the picture at its right, the result under the page control;
// the cover panels all of one size.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Result, .bounds = {8, 328, 0, 22}, .font = screens::looks::Result(19)},
    {.name = "PageControl1", .role = Pages, .bounds = {8, 40, 561, 281}, .tab_order = 0},
    {.name = "TabSheet1", .role = Page, .parent = "PageControl1", .question = 1},
    {.name = "Label2", .role = Prompt, .parent = "TabSheet1", .bounds = {8, 16, 359, 22}, .question = 1},
    {.name = "RadioGroup1", .role = Options, .parent = "TabSheet1", .bounds = {8, 80, 369, 145}, .tab_order = 0, .question = 1},
    {.name = "TabSheet2", .role = Page, .parent = "PageControl1", .question = 2},
    {.name = "Label3", .role = Prompt, .parent = "TabSheet2", .bounds = {8, 16, 239, 22}, .question = 2},
    {.name = "RadioGroup2", .role = Options, .parent = "TabSheet2", .bounds = {8, 80, 369, 145}, .tab_order = 0, .question = 2},
    {.name = "TabSheet3", .role = Page, .parent = "PageControl1", .question = 3},
    {.name = "Label4", .role = Prompt, .parent = "TabSheet3", .bounds = {8, 16, 439, 22}, .question = 3},
    {.name = "RadioGroup3", .role = Options, .parent = "TabSheet3", .bounds = {8, 80, 369, 145}, .tab_order = 0, .question = 3},
    {.name = "TabSheet4", .role = Page, .parent = "PageControl1", .question = 4},
    {.name = "Label5", .role = Prompt, .parent = "TabSheet4", .bounds = {8, 16, 302, 22}, .question = 4},
    {.name = "RadioGroup4", .role = Options, .parent = "TabSheet4", .bounds = {8, 80, 369, 145}, .tab_order = 0, .question = 4},
    {.name = "TabSheet5", .role = Page, .parent = "PageControl1", .question = 5},
    {.name = "Label6", .role = Prompt, .parent = "TabSheet5", .bounds = {8, 16, 298, 22}, .question = 5},
    {.name = "RadioGroup5", .role = Options, .parent = "TabSheet5", .bounds = {8, 80, 369, 145}, .tab_order = 0, .question = 5},
    {.name = "TabSheet6", .role = Page, .parent = "PageControl1", .question = 6},
    {.name = "Label7", .role = Prompt, .parent = "TabSheet6", .bounds = {8, 16, 371, 22}, .question = 6},
    {.name = "RadioGroup6", .role = Options, .parent = "TabSheet6", .bounds = {8, 80, 369, 145}, .tab_order = 0, .question = 6},
    {.name = "TabSheet7", .role = Page, .parent = "PageControl1", .question = 7},
    {.name = "Label8", .role = Prompt, .parent = "TabSheet7", .bounds = {8, 16, 363, 22}, .question = 7},
    {.name = "RadioGroup7", .role = Options, .parent = "TabSheet7", .bounds = {8, 80, 369, 145}, .tab_order = 0, .question = 7},
    {.name = "TabSheet8", .role = Page, .parent = "PageControl1", .question = 8},
    {.name = "Label9", .role = Prompt, .parent = "TabSheet8", .bounds = {8, 16, 545, 22}, .question = 8},
    {.name = "RadioGroup8", .role = Options, .parent = "TabSheet8", .bounds = {8, 80, 369, 145}, .tab_order = 0, .question = 8},
    {.name = "TabSheet9", .role = Page, .parent = "PageControl1", .question = 9},
    {.name = "Label10", .role = Prompt, .parent = "TabSheet9", .bounds = {8, 16, 147, 22}, .question = 9},
    {.name = "RadioGroup9", .role = Options, .parent = "TabSheet9", .bounds = {8, 80, 369, 145}, .tab_order = 0, .question = 9},
    {.name = "TabSheet10", .role = Page, .parent = "PageControl1", .question = 10},
    {.name = "Label11", .role = Prompt, .parent = "TabSheet10", .bounds = {8, 16, 433, 22}, .question = 10},
    {.name = "RadioGroup10", .role = Options, .parent = "TabSheet10", .bounds = {8, 80, 369, 145}, .tab_order = 0, .question = 10},
    {.name = "Button1", .role = ExitButton, .bounds = {776, 336, 129, 41}, .tab_order = 1, .font = screens::looks::TimesBold(21, clWindowText)},
    {.name = "Image1", .role = Picture, .bounds = {584, 64, 321, 257}},  // the photograph is 640 x 512
    {.name = "Panel1", .role = Cover, .bounds = {584, 64, 65, 129}, .question = 1},
    {.name = "Panel2", .role = Cover, .bounds = {648, 64, 65, 129}, .question = 2},
    {.name = "Panel3", .role = Cover, .bounds = {712, 64, 65, 129}, .question = 3},
    {.name = "Panel4", .role = Cover, .bounds = {776, 64, 65, 129}, .question = 4},
    {.name = "Panel5", .role = Cover, .bounds = {840, 64, 65, 129}, .question = 5},
    {.name = "Panel6", .role = Cover, .bounds = {584, 192, 65, 129}, .question = 6},
    {.name = "Panel7", .role = Cover, .bounds = {648, 192, 65, 129}, .question = 7},
    {.name = "Panel8", .role = Cover, .bounds = {712, 192, 65, 129}, .question = 8},
    {.name = "Panel9", .role = Cover, .bounds = {776, 192, 65, 129}, .question = 9},
    {.name = "Panel10", .role = Cover, .bounds = {840, 192, 65, 129}, .question = 10},
};
// clang-format on

constexpr MenuRow kMenu[] = {
    {.name = "N1", .caption = looks::kTestMenu},
    {.name = "N2", .caption = looks::kResultItem, .parent = "N1"},
    {.name = "N3", .caption = looks::kExit, .parent = "N1"},
    {.name = "N4", .caption = looks::kHelpMenu},
    {.name = "N5", .caption = looks::kInstructionsItem, .parent = "N4"},
    {.name = "N6", .caption = looks::kAboutItem, .parent = "N4"},
};
// The items are one level deep: N2 and N3 belong to N1, N5 and N6 to N4. The same strings appear
// again in kHandlers for the four items, so a rename has to be made in both tables.
static_assert(screens::IsWellFormed(kMenu));

// Stretch is on because the 640 by 512 photograph is about twice the size of its 321 by 257 frame;
// both sides shrink by nearly the same factor, so the proportions hold. The covers are 65 by 129
// but stand 64 and 128 apart, overlapping by one pixel. Five columns reach 584 + 4 * 64 + 65 = 905
// and two rows reach 64 + 128 + 129 = 321, exactly the right and lower edges of Image1. Moving the
// picture means moving all ten covers by the same amount.
constexpr screens::tabbed::Design kDesign{
    .window = kWindow,
    .menu = kMenu,
    .bank = kBank,
    .layout = kLayout,
    .stretch = true,
};
// Covers the links between tables that the separate bank and menu assertions have no view of, such
// as a layout row whose question refers to the bank. The option groups can all use tab_order 0
// because each sits alone on its own page; at form level PageControl1 has 0 and Button1 has 1.
static_assert(screens::tabbed::IsWellFormed(kDesign));

// The rows stand in the order in which the header declares the methods, which is why RadioGroup7
// to RadioGroup10 come after the menu items. Name and method are paired within a row, so the thing
// to watch is that both halves agree: a row joining "RadioGroup7" to RadioGroup8Click would be
// valid C++.
constexpr Handler<TForm1> kHandlers[] = {
    {"Button1", &TForm1::Button1Click},
    {"RadioGroup1", &TForm1::RadioGroup1Click},
    {"RadioGroup2", &TForm1::RadioGroup2Click},
    {"RadioGroup3", &TForm1::RadioGroup3Click},
    {"RadioGroup4", &TForm1::RadioGroup4Click},
    {"RadioGroup5", &TForm1::RadioGroup5Click},
    {"RadioGroup6", &TForm1::RadioGroup6Click},
    {"N2", &TForm1::N2Click},
    {"N3", &TForm1::N3Click},
    {"N5", &TForm1::N5Click},
    {"N6", &TForm1::N6Click},
    {"RadioGroup7", &TForm1::RadioGroup7Click},
    {"RadioGroup8", &TForm1::RadioGroup8Click},
    {"RadioGroup9", &TForm1::RadioGroup9Click},
    {"RadioGroup10", &TForm1::RadioGroup10Click},
};
// Receives the layout and the menu because the names come from both: Button1 and the radio groups
// are controls, while N2, N3, N5 and N6 are menu rows.
static_assert(screens::HandlersFit<screens::tabbed::Role, TForm1>(kLayout, kMenu, kHandlers));

}  // namespace

// Declared extern in the header, so other source files can reach the form through it. Nothing in
// the constructor body sets it, and it reads as null until it is assigned.
TForm1* Form1 = nullptr;

// The design and the photograph go to the base as separate arguments: kDesign is a compile-time
// constant, whereas the picture comes from a function call made each time a form is constructed.
TForm1::TForm1() : TabbedForm(kDesign, shell::Photograph()) {
    // Has to stay in the body, after the base is complete, because the names being bound are those
    // of the design's controls and menu rows.
    screens::BindHandlers<TForm1>(*this, kHandlers);
}

// The menu item N3 makes the same call, so both ways out behave alike.
void TForm1::Button1Click(TObject*) { shell::Exit(*this); }
// The literal is the question number and not the chosen option. It repeats the question field of
// this group's row in kLayout, and a change to one has to be carried to the other.
void TForm1::RadioGroup1Click(TObject*) { Answer(1); }
void TForm1::RadioGroup2Click(TObject*) { Answer(2); }
void TForm1::RadioGroup3Click(TObject*) { Answer(3); }
void TForm1::RadioGroup4Click(TObject*) { Answer(4); }
void TForm1::RadioGroup5Click(TObject*) { Answer(5); }
void TForm1::RadioGroup6Click(TObject*) { Answer(6); }
// Asks for the result without looking at how many questions have been answered so far.
void TForm1::N2Click(TObject*) { ShowResult(); }
void TForm1::N3Click(TObject*) { shell::Exit(*this); }
void TForm1::N5Click(TObject*) { shell::ShowInstructions(); }
void TForm1::N6Click(TObject*) { shell::ShowAbout(); }
void TForm1::RadioGroup7Click(TObject*) { Answer(7); }
void TForm1::RadioGroup8Click(TObject*) { Answer(8); }
void TForm1::RadioGroup9Click(TObject*) { Answer(9); }
// The last question as an example: the click passes 10, the bank entry numbered 10 has correct =
// 1, the second of its four options, and the cover with question 10 is Panel10 in the lower right
// corner of the picture.
void TForm1::RadioGroup10Click(TObject*) { Answer(10); }

}  // namespace Unit1
