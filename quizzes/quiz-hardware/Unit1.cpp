/*
 * Builds a ten-question quiz on computer hardware and the file system that shows its questions in
 * one place, one after another. The window, styles, menu, questions and layout are constant
 * tables, joined in a design that is checked at compile time and given to the base form; the
 * constructor then binds the handlers by control name. Each click runs a short handler that hands
 * the work to the base form or to the shell. Two mappings need care when editing: RadioGroupN
 * holds question 11 - N, and Button1 is the exit while Button2 shows the result.
 */
#include "Unit1.h"

#include "screens/form.h"
#include "shell/commands.h"

namespace Unit1 {

using namespace forms;
using screens::Handler;
using screens::MenuRow;
using screens::stepwise::Control;
using screens::stepwise::Role;
using shell::Question;

namespace {

// This font is small and plain, unlike the 19-pixel bold one that the styles below give for the
// controls. The bounds are left, top, width and height, so the right edge is 223 + 799 = 1022 and
// the bottom edge 119 + 393 = 512.
constexpr screens::Window kWindow{
    .caption = "Аппаратная реализация компьютера. Файловая система.",
    .bounds = {223, 119, 799, 393},
    .color = clSkyBlue,
    .font = {.Name = "MS Sans Serif", .Height = 11, .Color = clWindowText},
};

// RadioGroup2 carries a font of its own, which repeats the name, height, weight and group colour
// given here. A change to one of these has to be made there too, or that one group will look
// different from the other nine.
constexpr screens::stepwise::Styles kStyles{
    .font = {.Name = "Times New Roman",
             .Height = 19,
             .Bold = true,
             .Charset = TFontCharset::RUSSIAN_CHARSET},
    .labels = clYellow,
    .groups = clBlue,
    .buttons = clWindowText,
};

// RadioGroup2 alone is in the Western character set, which draws Cyrillic alike.
constexpr TFont kAnsiGroupFont{.Name = "Times New Roman",
                               .Height = 19,
                               .Bold = true,
                               .Color = clBlue,
                               .Charset = TFontCharset::ANSI_CHARSET};

// One row per control, as the design lays them out. The buttons come first, and Button1 exits.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Role::Prompt, .bounds = {16, 56, 669, 22}},
    {.name = "Label2", .role = Role::Link, .bounds = {16, 232, 170, 22}},
    {.name = "Button1", .role = Role::ExitButton, .bounds = {528, 272, 121, 33}, .tab_order = 0},
    {.name = "Button2", .role = Role::ResultButton, .bounds = {16, 272, 369, 33}, .tab_order = 1},
    {.name = "RadioGroup1", .role = Role::Group, .bounds = {16, 88, 625, 137}, .tab_order = 2},
    {.name = "RadioGroup2", .role = Role::Group, .bounds = {16, 88, 625, 137}, .tab_order = 3, .font = kAnsiGroupFont},
    {.name = "RadioGroup3", .role = Role::Group, .bounds = {16, 88, 625, 137}, .tab_order = 4},
    {.name = "RadioGroup4", .role = Role::Group, .bounds = {16, 88, 625, 137}, .tab_order = 5},
    {.name = "RadioGroup5", .role = Role::Group, .bounds = {16, 88, 625, 137}, .tab_order = 6},
    {.name = "RadioGroup6", .role = Role::Group, .bounds = {16, 88, 625, 137}, .tab_order = 7},
    {.name = "RadioGroup7", .role = Role::Group, .bounds = {16, 88, 625, 137}, .tab_order = 8},
    {.name = "RadioGroup8", .role = Role::Group, .bounds = {16, 88, 625, 137}, .tab_order = 9},
    {.name = "RadioGroup9", .role = Role::Group, .bounds = {16, 88, 625, 137}, .tab_order = 10},
    {.name = "RadioGroup10", .role = Role::Group, .bounds = {16, 96, 625, 129}, .tab_order = 11},
};

// Numbers start at 1 and correct at 0: question 2 has correct = 2, its third option. Backslashes
// in the paths of questions 9 and 10 are doubled because one alone starts an escape; at the end of
// a path a single one would swallow the closing quote. Each prompt repeats its number in words, so
// a question that moves needs a new number and a new text.
constexpr Question kBank[] = {
    {.number = 1, .prompt = "1 вопрос. В минимальную конфигурацию ПК входят следующие устройства:", .options = {"монитор, процессор, принтер", "монитор, клавиатура, системный блок", "монитор, манипулятор мышь, клавиатура"}, .correct = 1},
    {.number = 2, .prompt = "2 вопрос. Носителями внешней (долговременной) памяти ПК являются:", .options = {"жесткий магнитный диск, процессор, дискета", "модем, принтер, сканер", "жесткий магнитный диск, дискета, лазерный диск"}, .correct = 2},
    {.number = 3, .prompt = "3 вопрос. Производительность работы процессора зависит от:", .options = {"быстроты нажатия клавиш клавиатуры", "разрядности и частоты", "технических характеристик монитора"}, .correct = 1},
    {.number = 4, .prompt = "4 вопрос. Периферийными устройствами ввода инфомации являются:", .options = {"сканер, принтер, тачпад", "плоттер, модем, манипулятор мышь", "дигитайзер, сканер, трекбол"}, .correct = 2},
    {.number = 5, .prompt = "5 вопрос. Периферийными устройствами вывода инфомации являются:", .options = {"принтер, плоттер, модем", "ТВ-тюнер, плоттер, сенсорная панель", "принтер, цифровая камера, трекбол"}, .correct = 0},
    {.number = 6, .prompt = "6 вопрос. Главными компонентами ПК являются:", .options = {"процессор и память", "монитор и клавиатура", "операционная система и процессор"}, .correct = 0},
    {.number = 7, .prompt = "7 вопрос. В основу архитектуры современного ПК положен:", .options = {"свободный принцип выбора конфигурации", "магистрально-модульный принцип", "шинный принцип"}, .correct = 1},
    {.number = 8, .prompt = "8 вопрос. Файл - это", .options = {"поименованная область на диске", "определенная последовательность действий", "программа"}, .correct = 0},
    {.number = 9, .prompt = "9 вопрос. Выберите полное имя файла Letter.doc:", .options = {"C:\\Рабочий стол\\Мои документы\\", "Letter.doc", "C:\\Рабочий стол\\Мои документы\\Letter.doc"}, .correct = 2},
    {.number = 10, .prompt = "10 вопрос. Укажите путь к файлу chess.exe:", .options = {"C:\\GAMES\\CHESS\\chess.exe", "C:\\GAMES\\CHESS\\", "chess.exe"}, .correct = 1},
};
// clang-format on

constexpr MenuRow kMenu[] = {
    {.name = "N1", .caption = screens::looks::kTestMenu},
    {.name = "N2", .caption = screens::looks::kExit, .parent = "N1"},
    {.name = "N3", .caption = screens::looks::kHelpMenu},
    {.name = "N4", .caption = screens::looks::kInstructionsItem, .parent = "N3"},
    {.name = "N5", .caption = screens::looks::kAboutItem, .parent = "N3"},
};
// N1 and N3 name no parent and so stand at the top level. They have no handlers; the three rows
// below them, N2, N4 and N5, do.
static_assert(screens::IsWellFormed(kMenu));

// The order of the rows in the layout is part of the design: RadioGroup10 comes last and holds
// question 1. Its box starts 8 pixels lower than the others, but ends level with them: 96 + 129 =
// 225 and 88 + 137 = 225.
constexpr screens::stepwise::Design kDesign{
    .window = kWindow, .menu = kMenu, .styles = kStyles, .bank = kBank, .layout = kLayout};
// A design that breaks the form's rules fails here, in the build, and not when the program starts.
static_assert(screens::stepwise::IsWellFormed(kDesign));

// clang-format off
constexpr Handler<TForm1> kHandlers[] = {
    {"Label2", &TForm1::Label2Click},
    {"RadioGroup1", &TForm1::RadioGroup1Click}, {"RadioGroup2", &TForm1::RadioGroup2Click},
    {"RadioGroup3", &TForm1::RadioGroup3Click}, {"RadioGroup4", &TForm1::RadioGroup4Click},
    {"RadioGroup5", &TForm1::RadioGroup5Click}, {"RadioGroup6", &TForm1::RadioGroup6Click},
    {"RadioGroup7", &TForm1::RadioGroup7Click}, {"RadioGroup8", &TForm1::RadioGroup8Click},
    {"RadioGroup9", &TForm1::RadioGroup9Click}, {"RadioGroup10", &TForm1::RadioGroup10Click},
    {"Button1", &TForm1::Button1Click}, {"Button2", &TForm1::Button2Click},
    {"N2", &TForm1::N2Click}, {"N4", &TForm1::N4Click}, {"N5", &TForm1::N5Click},
};
// clang-format on
static_assert(screens::HandlersFit<Role, TForm1>(kLayout, kMenu, kHandlers));

}  // namespace

// Set to null before any dynamic initialization, so it can be tested for null from the first
// statement of main on.
TForm1* Form1 = nullptr;

// The base constructor has finished with the design when the body starts, so the handlers are
// attached to a form whose base is complete.
TForm1::TForm1() : StepwiseForm(kDesign) { screens::BindHandlers<TForm1>(*this, kHandlers); }

// The link is a label, and its layout row gives no tab_order, unlike the buttons and groups.
void TForm1::Label2Click(TObject*) { NextQuestion(); }
// The handler has to match the role in the layout, where Button1 is the ExitButton. Swapping the
// two button bodies would make the result button close the quiz.
void TForm1::Button1Click(TObject*) { shell::Exit(*this); }
void TForm1::Button2Click(TObject*) { ShowResult(); }
// RadioGroupN holds question 11 - N, so that earlier questions lie in front.
void TForm1::RadioGroup1Click(TObject*) { Answer(10); }
// 11 - 2 = 9. Its separate font changes nothing here: the group follows the same rule as the
// others.
void TForm1::RadioGroup2Click(TObject*) { Answer(9); }
void TForm1::RadioGroup3Click(TObject*) { Answer(8); }
void TForm1::RadioGroup4Click(TObject*) { Answer(7); }
void TForm1::RadioGroup5Click(TObject*) { Answer(6); }
// 11 - 6 = 5. The tab order does not give the question either: this group has tab_order 7, because
// the two buttons take 0 and 1.
void TForm1::RadioGroup6Click(TObject*) { Answer(5); }
void TForm1::RadioGroup7Click(TObject*) { Answer(4); }
void TForm1::RadioGroup8Click(TObject*) { Answer(3); }
void TForm1::RadioGroup9Click(TObject*) { Answer(2); }
// 11 - 10 = 1, so the group that lies in front of the others belongs to the first question.
void TForm1::RadioGroup10Click(TObject*) { Answer(1); }
// The same way out as Button1, reached from the menu; a step added before leaving belongs in both
// handlers.
void TForm1::N2Click(TObject*) { shell::Exit(*this); }
// Unlike Exit, the two help calls are not given the form.
void TForm1::N4Click(TObject*) { shell::ShowInstructions(); }
void TForm1::N5Click(TObject*) { shell::ShowAbout(); }

}  // namespace Unit1
