/*
 * Builds the window of a ten-question tabbed quiz about the Internet, almost wholly from
 * compile-time tables. The bank, menu and layout are gathered into kDesign and handed to the
 * TabbedForm base, after which kHandlers ties control and menu names to the click methods at the
 * bottom. A question is known by its number throughout: the bank entry, its page, prompt, radio
 * group and cover panel carry the same one, and the group's click method passes it to Answer.
 * Recording and showing answers happens behind Answer and ShowResult, so editing a question here
 * is mostly a matter of keeping those numbers in step.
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

// Bounds read left, top, width, height, as they do in the layout below. The controls reach x = 753
// (PageControl1, 8 + 745) and y = 505 (Button1, 456 + 49), which leaves room inside 792 by 571 for
// the window border and the menu bar.
constexpr screens::Window kWindow{
    .caption = "Интернет",
    .bounds = {181, 122, 792, 571},
};

// Prompts in Label2 .. Label11.
constexpr shell::Question kBank[] = {
    {.number = 1,
     .prompt = "Лучший способ подключения к Интернету:",
     .options = {"удаленный доступ по коммутируемому телефонному каналу",
                 "постоянное соединение по оптоволоконному каналу",
                 "постоянное соединение по выделенному телефонному каналу"},
     .correct = 1},  // Label2
    {.number = 2,
     .prompt = "Гипертекст - это:",
     .options =
         {"очень большой текст",
          "структурированный текст, в котором могут осуществляться переходы по выделенным меткам",
          "текст, набранный на компьютере"},
     .correct = 1},  // Label3
    {.number = 3,
     .prompt = "Электронная почта позволяет передать:",
     .options = {"только сообщения", "только файлы", "сообщения и приложенные файлы"},
     .correct = 2},  // Label4
    {.number = 4,
     .prompt = "HTML является:",
     .options = {"сервером Интернет", "транслятором языка программирования",
                 "средством создания Web-страниц"},
     .correct = 2},  // Label5
    {.number = 5,
     .prompt = "Имя владельца этого электронного адреса?",
     .options = {"ru", "server.ru", "user_name"},
     .correct = 2},  // Label6
    {.number = 6,
     .prompt = "Браузеры являются:",
     .options = {"серверами Интернет", "антивирусными программами",
                 "средством просмотра Web-страниц"},
     .correct = 2},  // Label7
    {.number = 7,
     .prompt = "Гиперссылки на Web-странице могут обеспечить переход:",
     .options = {"на любую Web-страницу любого сервера Интернет",
                 "на любую Web-страницу данного сервера", "в пределах данной Web-страницы"},
     .correct = 0},  // Label8
    {.number = 8,
     .prompt = "Модем - это:",
     .options = {"почтовая программа", "сетевой протокол", "техническое устройство"},
     .correct = 2},  // Label9
    {.number = 9,
     .prompt = "Web-страницы имеют формат:",
     .options = {".TXT", ".HTM", ".DOC"},
     .correct = 1},  // Label10
    {.number = 10,
     .prompt = "Модем, передающий информацию со скоростью 28800 бит/с за 1с может передать:",
     .options = {"аудиофайл(360 Кбайт)", "две страницы текста(3600 байт)", "рисунок(36 Кбайт)"},
     .correct = 1},  // Label11
};
// Evaluated at compile time, so a bank that fails it stops the build. The entries run from 1 to 10
// in order with three options each, and correct is a zero-based index into the options: in
// question 5, correct = 2 picks "user_name", the third one. Reordering options therefore means
// adjusting correct as well.
static_assert(screens::tabbed::IsTabbedBank(kBank));

// One row a control, in creation order: the result label, the page control with its pages, the
// exit button, the photograph with its cover panels.
// RadioGroup2, laid out 633 wide, would cut its right answer off after "выделенным ме"; widened to
// the page's width less its left margin, it reads whole. Of the cover panels, the first column is
// 8 pixels narrower than the others, the top row 8 pixels taller.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Result, .bounds = {312, 288, 0, 24}, .font = screens::looks::Result(21)},
    {.name = "PageControl1", .role = Pages, .bounds = {8, 32, 745, 241}, .tab_order = 0},
    {.name = "TabSheet1", .role = Page, .parent = "PageControl1", .question = 1},
    {.name = "Label2", .role = Prompt, .parent = "TabSheet1", .bounds = {16, 24, 377, 22}, .question = 1},
    {.name = "RadioGroup1", .role = Options, .parent = "TabSheet1", .bounds = {16, 64, 545, 129}, .tab_order = 0, .question = 1},
    {.name = "TabSheet2", .role = Page, .parent = "PageControl1", .question = 2},
    {.name = "Label3", .role = Prompt, .parent = "TabSheet2", .bounds = {8, 24, 148, 22}, .question = 2},
    {.name = "RadioGroup2", .role = Options, .parent = "TabSheet2", .bounds = {8, 64, 729, 129}, .tab_order = 0, .question = 2},
    {.name = "TabSheet3", .role = Page, .parent = "PageControl1", .question = 3},
    {.name = "Label4", .role = Prompt, .parent = "TabSheet3", .bounds = {8, 16, 352, 22}, .question = 3},
    {.name = "RadioGroup3", .role = Options, .parent = "TabSheet3", .bounds = {8, 56, 473, 145}, .tab_order = 0, .question = 3},
    {.name = "TabSheet4", .role = Page, .parent = "PageControl1", .question = 4},
    {.name = "Label5", .role = Prompt, .parent = "TabSheet4", .bounds = {8, 8, 145, 22}, .question = 4},
    {.name = "RadioGroup4", .role = Options, .parent = "TabSheet4", .bounds = {8, 40, 361, 161}, .tab_order = 0, .question = 4},
    {.name = "TabSheet5", .role = Page, .parent = "PageControl1", .question = 5},
    {.name = "Label6", .role = Prompt, .parent = "TabSheet5", .bounds = {16, 16, 382, 22}, .question = 5},
    {.name = "RadioGroup5", .role = Options, .parent = "TabSheet5", .bounds = {16, 64, 369, 129}, .tab_order = 0, .question = 5},
    {.name = "TabSheet6", .role = Page, .parent = "PageControl1", .question = 6},
    {.name = "Label7", .role = Prompt, .parent = "TabSheet6", .bounds = {8, 24, 178, 22}, .question = 6},
    {.name = "RadioGroup6", .role = Options, .parent = "TabSheet6", .bounds = {8, 64, 329, 137}, .tab_order = 0, .question = 6},
    {.name = "TabSheet7", .role = Page, .parent = "PageControl1", .question = 7},
    {.name = "Label8", .role = Prompt, .parent = "TabSheet7", .bounds = {24, 24, 511, 22}, .question = 7},
    {.name = "RadioGroup7", .role = Options, .parent = "TabSheet7", .bounds = {8, 56, 417, 145}, .tab_order = 0, .question = 7},
    {.name = "TabSheet8", .role = Page, .parent = "PageControl1", .question = 8},
    {.name = "Label9", .role = Prompt, .parent = "TabSheet8", .bounds = {16, 16, 108, 22}, .question = 8},
    {.name = "RadioGroup8", .role = Options, .parent = "TabSheet8", .bounds = {16, 56, 313, 145}, .tab_order = 0, .question = 8},
    {.name = "TabSheet9", .role = Page, .parent = "PageControl1", .question = 9},
    {.name = "Label10", .role = Prompt, .parent = "TabSheet9", .bounds = {8, 24, 267, 22}, .question = 9},
    {.name = "RadioGroup9", .role = Options, .parent = "TabSheet9", .bounds = {16, 64, 329, 129}, .tab_order = 0, .question = 9},
    {.name = "TabSheet10", .role = Page, .parent = "PageControl1", .question = 10},
    {.name = "Label11", .role = Prompt, .parent = "TabSheet10", .bounds = {8, 16, 721, 22}, .question = 10},
    {.name = "RadioGroup10", .role = Options, .parent = "TabSheet10", .bounds = {8, 56, 321, 145}, .tab_order = 0, .question = 10},
    {.name = "Button1", .role = ExitButton, .bounds = {608, 456, 137, 49}, .tab_order = 1, .font = screens::looks::TimesBold(21, clWindowText)},
    {.name = "Image1", .role = Picture, .bounds = {8, 288, 273, 217}},  // the photograph is 271 x 217
    {.name = "Panel1", .role = Cover, .bounds = {8, 288, 49, 113}, .question = 1},
    {.name = "Panel2", .role = Cover, .bounds = {56, 288, 57, 113}, .question = 2},
    {.name = "Panel3", .role = Cover, .bounds = {112, 288, 57, 113}, .question = 3},
    {.name = "Panel4", .role = Cover, .bounds = {168, 288, 57, 113}, .question = 4},
    {.name = "Panel5", .role = Cover, .bounds = {224, 288, 57, 113}, .question = 5},
    {.name = "Panel6", .role = Cover, .bounds = {8, 400, 49, 105}, .question = 6},
    {.name = "Panel7", .role = Cover, .bounds = {56, 400, 57, 105}, .question = 7},
    {.name = "Panel8", .role = Cover, .bounds = {112, 400, 57, 105}, .question = 8},
    {.name = "Panel9", .role = Cover, .bounds = {168, 400, 57, 105}, .question = 9},
    {.name = "Panel10", .role = Cover, .bounds = {224, 400, 57, 105}, .question = 10},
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
// Rows name their parent by string. N1 and N4 have none and head the two menus, with N2 and N3
// under the first and N5 and N6 under the second. Each head stands before its items, and renaming
// one means changing the parent field of its items too.
static_assert(screens::IsWellFormed(kMenu));

// The cover panels tile the picture with one pixel of overlap, so no gap opens between neighbours:
// Panel1 ends at x = 8 + 49 = 57 while Panel2 starts at 56, and its lower edge, 288 + 113 = 401,
// passes the top of Panel6 at 400. The outer edges, 224 + 57 = 281 and 400 + 105 = 505, meet those
// of Image1. Stretch can stay off since the 271 by 217 photograph fits the 273 by 217 frame at its
// own size.
constexpr screens::tabbed::Design kDesign{
    .window = kWindow,
    .menu = kMenu,
    .bank = kBank,
    .layout = kLayout,
    .stretch = false,
};
// Takes the tables as one unit, because they depend on each other: layout rows point at bank
// entries through question and at other rows through parent. A new question needs a bank entry, a
// page, a prompt, a radio group and a cover, plus a click method and its row in kHandlers.
static_assert(screens::tabbed::IsWellFormed(kDesign));

// The names are plain strings, so a misspelt one is still valid C++; the assertion after the table
// receives the layout and the menu to compare them with. N1 and N4 have no row because they only
// head submenus. Taking member pointers at namespace scope requires the click methods to be
// accessible from outside the class.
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
static_assert(screens::HandlersFit<screens::tabbed::Role, TForm1>(kLayout, kMenu, kHandlers));

}  // namespace

// Null from program start, and the constructor body below does not store the form's address here,
// so it has to be assigned separately. The other quizzes define Unit1::Form1 as well, which keeps
// two of them from being linked into one executable.
TForm1* Form1 = nullptr;

// The base constructor receives the design and the photograph and finishes before the body runs.
// Binding depends on that order, since kHandlers refers to entries of the design by name. The
// tables have static storage and so outlive the form.
TForm1::TForm1() : TabbedForm(kDesign, shell::Photograph()) {
    screens::BindHandlers<TForm1>(*this, kHandlers);
}

// The sender is ignored, so the constant alone says which question was clicked. It has to equal
// the question field of the RadioGroup1 row in kLayout; a mismatch would still compile and would
// report the answer under another question.
void TForm1::RadioGroup1Click(TObject*) { Answer(1); }
void TForm1::RadioGroup2Click(TObject*) { Answer(2); }
void TForm1::RadioGroup3Click(TObject*) { Answer(3); }
void TForm1::RadioGroup4Click(TObject*) { Answer(4); }
void TForm1::RadioGroup5Click(TObject*) { Answer(5); }
void TForm1::RadioGroup6Click(TObject*) { Answer(6); }
void TForm1::RadioGroup7Click(TObject*) { Answer(7); }
// Traced through the tables: this passes 8, bank entry 8 has correct = 2, the third option, and
// the cover with question 8 is Panel8, third in the lower row.
void TForm1::RadioGroup8Click(TObject*) { Answer(8); }
void TForm1::RadioGroup9Click(TObject*) { Answer(9); }
void TForm1::RadioGroup10Click(TObject*) { Answer(10); }
// Does not test whether all ten questions have been answered; a partly finished quiz is left to
// ShowResult to deal with.
void TForm1::N2Click(TObject*) { ShowResult(); }
// Makes the same call as Button1Click, so a step added before leaving belongs in both.
void TForm1::N3Click(TObject*) { shell::Exit(*this); }
void TForm1::N5Click(TObject*) { shell::ShowInstructions(); }
void TForm1::N6Click(TObject*) { shell::ShowAbout(); }
void TForm1::Button1Click(TObject*) { shell::Exit(*this); }

}  // namespace Unit1
