/*
 * Builds a ten-question quiz on models and algorithms that shows its questions in one place, one
 * after another. Constant tables for the window, styles, menu, questions and layout are joined in
 * one design, which is checked at compile time and given to the base form by the constructor; the
 * constructor then binds the handlers by control name. From there a click runs a one-line handler
 * that passes a question number to Answer, moves on, shows the result, exits or opens help. Group
 * numbers run against question numbers, so the radio group handlers translate between the two.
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

// The bounds are left, top, width and height, not two corners: {271, 271, 876, 310} reaches 271 +
// 876 = 1147 across and 271 + 310 = 581 down.
constexpr screens::Window kWindow{
    .caption = "Модели и алгоритмы",
    .bounds = {271, 271, 876, 310},
    .color = clSkyBlue,
    .font = {.Name = "Times New Roman",
             .Height = 16,
             .Bold = true,
             .Color = clBlue,
             .Charset = TFontCharset::RUSSIAN_CHARSET},
};

// The shared font leaves Color unset, so it keeps the default clWindowText; the colours of labels,
// groups and buttons are given apart from it. Designated initializers must follow the order in
// which the fields are declared, or the table does not compile.
constexpr screens::stepwise::Styles kStyles{
    .font = {.Name = "Times New Roman",
             .Height = 19,
             .Bold = true,
             .Charset = TFontCharset::RUSSIAN_CHARSET},
    .labels = clYellow,
    .groups = clBlue,
    .buttons = clBlack,
};

// One row per control, as the design lays them out. All groups lie on one rectangle.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Role::Prompt, .bounds = {40, 24, 528, 22}},
    {.name = "Label2", .role = Role::Link, .bounds = {40, 152, 170, 22}},
    {.name = "RadioGroup1", .role = Role::Group, .bounds = {40, 48, 801, 97}, .tab_order = 0},
    {.name = "RadioGroup2", .role = Role::Group, .bounds = {40, 48, 801, 97}, .tab_order = 1},
    {.name = "RadioGroup3", .role = Role::Group, .bounds = {40, 48, 801, 97}, .tab_order = 2},
    {.name = "RadioGroup4", .role = Role::Group, .bounds = {40, 48, 801, 97}, .tab_order = 3},
    {.name = "RadioGroup5", .role = Role::Group, .bounds = {40, 48, 801, 97}, .tab_order = 4},
    {.name = "RadioGroup6", .role = Role::Group, .bounds = {40, 48, 801, 97}, .tab_order = 5},
    {.name = "RadioGroup7", .role = Role::Group, .bounds = {40, 48, 801, 97}, .tab_order = 6},
    {.name = "RadioGroup8", .role = Role::Group, .bounds = {40, 48, 801, 97}, .tab_order = 7},
    {.name = "RadioGroup9", .role = Role::Group, .bounds = {40, 48, 801, 97}, .tab_order = 8},
    {.name = "RadioGroup10", .role = Role::Group, .bounds = {40, 48, 801, 97}, .tab_order = 9},
    {.name = "Button1", .role = Role::ResultButton, .bounds = {40, 192, 305, 33}, .tab_order = 10},
    {.name = "Button2", .role = Role::ExitButton, .bounds = {752, 192, 91, 33}, .tab_order = 11},
};

// Questions are numbered from 1, but correct counts the options from 0: question 1 has correct =
// 1, which is its second option. Question 5 has two options, so only 0 and 1 fit there. The number
// is also written out in the prompt text, so moving a question means changing both.
constexpr Question kBank[] = {
    {.number = 1, .prompt = "1 вопрос. Географические карты, графики, диаграммы - это", .options = {"материальные модели", "информационные модели", "математические модели"}, .correct = 1},
    {.number = 2, .prompt = "2 вопрос. Формализация - это", .options = {"информационная модель", "процесс построения моделей", "процесс построения информационных моделей на формальных языках"}, .correct = 2},
    {.number = 3, .prompt = "3 вопрос. Понятие алгоритма", .options = {"организованная последовательность действий, приводящая к результату", "нумерованная последовательность строк", "ненумерованная последовательность строк"}, .correct = 0},
    {.number = 4, .prompt = "4 вопрос. Свойствами алгоритма являются:", .options = {"дискретность, массовость, пошаговость, детерминированность", "пошаговость, определенность, понятрость, результативность, массовость", "детерминированность, результативность, последовательность, определенность "}, .correct = 1},
    {.number = 5, .prompt = "5 вопрос. Верно ли высказывание:\"Компьютер-автоматический исполнитель алгоритмов\"?", .options = {"да", "нет"}, .correct = 0},
    {.number = 6, .prompt = "6 вопрос. Программа - это:", .options = {"математическая модель", "алгоритм на языке математики", "алгоритм на языке программирования"}, .correct = 2},
    {.number = 7, .prompt = "7 вопрос. Какие из правил являются алгоритмами?", .options = {"правила техники безопасности", "орфографические правила", "правила пользования банкоматом"}, .correct = 2},
    {.number = 8, .prompt = "8 вопрос. Основные типы алгоритмических структур:", .options = {"линейная, ветвление, цикл, выбор", "линейная, выбор, цикл", "линейная, ветвление, цикл со счетчиком"}, .correct = 0},
    {.number = 9, .prompt = "9 вопрос. Луна, вращаясь вокруг Земли, выполняет", .options = {"циклический алгоритм", "линейный алгоритм", "разветвленный алгоритм"}, .correct = 0},
    {.number = 10, .prompt = "10 вопрос. Исполнителем алгоритмов может быть:", .options = {"человек", "человек, компьютер, животное и др.", "компьютер"}, .correct = 1},
};
// clang-format on

constexpr MenuRow kMenu[] = {
    {.name = "N1", .caption = screens::looks::kTestMenu},
    {.name = "N2", .caption = screens::looks::kExit, .parent = "N1"},
    {.name = "N3", .caption = screens::looks::kHelpMenu},
    {.name = "N4", .caption = screens::looks::kInstructionsItem, .parent = "N3"},
    {.name = "N5", .caption = screens::looks::kAboutItem, .parent = "N3"},
};
// Rows refer to their parent by name: N2 hangs under N1, and N4 and N5 under N3. Renaming a parent
// means changing the rows that name it.
static_assert(screens::IsWellFormed(kMenu));

// The tables joined here have static storage and last as long as the program, so the design holds
// good however late the form reads it.
constexpr screens::stepwise::Design kDesign{
    .window = kWindow, .menu = kMenu, .styles = kStyles, .bank = kBank, .layout = kLayout};
// The check runs in the compiler, so a design it rejects stops the build before there is a window
// to look at.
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

// Null before any code runs. The handlers below work on their own object and do not go through
// this pointer.
TForm1* Form1 = nullptr;

// The base is built from the design before the body runs, so binding has a finished base to work
// on.
TForm1::TForm1() : StepwiseForm(kDesign) { screens::BindHandlers<TForm1>(*this, kHandlers); }

// Label2 is the Link row of the layout: a label that is clicked to move on, which is why it has a
// handler.
void TForm1::Label2Click(TObject*) { NextQuestion(); }
// RadioGroupN holds question 11 - N, so that earlier questions lie in front.
void TForm1::RadioGroup1Click(TObject*) { Answer(10); }
// 11 - 2 = 9. A group has to report the question it holds and not its own number, or the choice
// would be given for another question.
void TForm1::RadioGroup2Click(TObject*) { Answer(9); }
void TForm1::RadioGroup3Click(TObject*) { Answer(8); }
void TForm1::RadioGroup4Click(TObject*) { Answer(7); }
// The two numberings cross here: group 5 holds question 6 and group 6 holds question 5, so no
// group has the question of its own number.
void TForm1::RadioGroup5Click(TObject*) { Answer(6); }
void TForm1::RadioGroup6Click(TObject*) { Answer(5); }
void TForm1::RadioGroup7Click(TObject*) { Answer(4); }
void TForm1::RadioGroup8Click(TObject*) { Answer(3); }
void TForm1::RadioGroup9Click(TObject*) { Answer(2); }
// 11 - 10 = 1: the last group in the layout holds the first question.
void TForm1::RadioGroup10Click(TObject*) { Answer(1); }
void TForm1::Button1Click(TObject*) { ShowResult(); }
void TForm1::Button2Click(TObject*) { shell::Exit(*this); }
// Menu item N2 makes the same call as Button2, so a step added to leaving the quiz belongs in
// both.
void TForm1::N2Click(TObject*) { shell::Exit(*this); }
void TForm1::N4Click(TObject*) { shell::ShowInstructions(); }
void TForm1::N5Click(TObject*) { shell::ShowAbout(); }

}  // namespace Unit1
