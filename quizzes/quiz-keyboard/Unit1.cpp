/*
 * Sets up a ten-question quiz about keyboard keys that is worked through one question at a time.
 * The radio groups lie over one another in a single place under one shared prompt label, and a
 * link label calls NextQuestion to move on. Constant tables describe the window, menu, styles,
 * bank and layout; the StepwiseForm base takes them as kDesign, and the constructor then binds the
 * click methods by name. Groups and questions run in opposite directions, so the constants passed
 * to Answer count down from 10 to 1.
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

constexpr screens::Window kWindow{
    .caption = "Клавиатура. Клавиши назначения.",
    .bounds = {192, 114, 795, 361},
    .color = clSkyBlue,
    .font = {.Name = "MS Sans Serif", .Height = 11, .Color = clWindowText},
};

// The shared font sets no colour, because labels, groups and buttons each get their own from the
// fields after it. The Russian charset asks for the Cyrillic variant of the typeface, which the
// prompts and options need.
constexpr screens::stepwise::Styles kStyles{
    .font = {.Name = "Times New Roman",
             .Height = 19,
             .Bold = true,
             .Charset = TFontCharset::RUSSIAN_CHARSET},
    .labels = clYellow,
    .groups = clBlue,
    .buttons = clWindowText,
};

// One row per control, as the design lays them out.
// clang-format off
constexpr Control kLayout[] = {
    {.name = "Label1", .role = Role::Prompt, .bounds = {16, 40, 682, 22}},
    {.name = "Label2", .role = Role::Link, .bounds = {16, 192, 170, 22}},
    {.name = "RadioGroup1", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 0},
    {.name = "RadioGroup2", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 1},
    {.name = "RadioGroup3", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 2},
    {.name = "RadioGroup4", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 3},
    {.name = "RadioGroup5", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 4},
    {.name = "RadioGroup6", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 5},
    {.name = "RadioGroup7", .role = Role::Group, .bounds = {16, 62, 625, 115}, .tab_order = 6},
    {.name = "RadioGroup8", .role = Role::Group, .bounds = {16, 66, 625, 111}, .tab_order = 7},
    {.name = "RadioGroup9", .role = Role::Group, .bounds = {16, 61, 625, 116}, .tab_order = 8},
    {.name = "RadioGroup10", .role = Role::Group, .bounds = {16, 64, 625, 113}, .tab_order = 9},
    {.name = "Button1", .role = Role::ResultButton, .bounds = {16, 233, 289, 32}, .tab_order = 10},
    {.name = "Button2", .role = Role::ExitButton, .bounds = {544, 229, 97, 36}, .tab_order = 11},
};

// Each prompt spells out its own number, so moving a question means editing the text, the number
// field and the constant in the method that answers it. The entries have three or four options,
// and correct counts from 0: question 9 uses correct = 3, "Backspace", an index that exists only
// because that entry lists four.
constexpr Question kBank[] = {
    {.number = 1, .prompt = "1 вопрос. Клавиша для перемещения текста на одну экранную страницу вниз:", .options = {"Page Up", "Page Down", "Tab"}, .correct = 1},
    {.number = 2, .prompt = "2 вопрос. Клавиша для ввода заглавных букв и символов верхнего регистра:", .options = {"Shift", "Enter", "Tab"}, .correct = 0},
    {.number = 3, .prompt = "3 вопрос. Клавиша, используемая для ввода заглавных букв:", .options = {"Tab", "Caps Lock", "Enter"}, .correct = 1},
    {.number = 4, .prompt = "4 вопрос. С помощью какой клавиши можно быстро переместиться в конец строки?", .options = {"Home", "Page Up", "End", "Enter"}, .correct = 2},
    {.number = 5, .prompt = "5 вопрос. С помощью какой клавиши можно быстро переместиться в начало строки?", .options = {"Home", "Page Up", "End", "Enter"}, .correct = 0},
    {.number = 6, .prompt = "6 вопрос. Специальные клавиши - это:", .options = {"Ctrl, Delete, Shift, Alt, Caps Lock, Enter, Backspace, Insert", "Home, End, Page Up, Page Down", "Insert, Home, Delete, End"}, .correct = 0},
    {.number = 7, .prompt = "7 вопрос. Клавиши управления курсора - это:", .options = {"Ctrl, Delete, Shift, Alt", "Home, End, Page Up, Page Down", "Insert, Delete, Caps Lock"}, .correct = 1},
    {.number = 8, .prompt = "8 вопрос. Клавиша, которая удаляет набранные символы справа от курсора это:", .options = {"Alt", "Delete", "Ctrl", "Backspace"}, .correct = 1},
    {.number = 9, .prompt = "9 вопрос. Клавиша, которая удаляет набранные символы слева от курсора это:", .options = {"Ctrl", "Delete", "Shift", "Backspace"}, .correct = 3},
    {.number = 10, .prompt = "10 вопрос. Быстрое перемещение курсора производится:", .options = {"в начале строки - клавишей End", "в конце строки - клавишей PageDown", "на предыдущую страницу - PageUp", "в начало документа - Home"}, .correct = 2},
};
// clang-format on

constexpr MenuRow kMenu[] = {
    {.name = "N1", .caption = screens::looks::kTestMenu},
    {.name = "N2", .caption = screens::looks::kExit, .parent = "N1"},
    {.name = "N3", .caption = screens::looks::kHelpMenu},
    {.name = "N4", .caption = screens::looks::kInstructionsItem, .parent = "N3"},
    {.name = "N5", .caption = screens::looks::kAboutItem, .parent = "N3"},
};
// There is no result row in this menu, so N2 is the exit item, and the result is reached through
// Button1 alone.
static_assert(screens::IsWellFormed(kMenu));

// The group rows carry no question field; only the reversed order and the constants in the click
// methods tie a group to its question. The groups differ slightly in top and height but share a
// lower edge at y = 177 (64 + 113, 62 + 115, 66 + 111, 61 + 116), which keeps them clear of the
// link at y = 192.
constexpr screens::stepwise::Design kDesign{
    .window = kWindow, .menu = kMenu, .styles = kStyles, .bank = kBank, .layout = kLayout};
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

// Holds null until it is assigned from outside the constructor, whose body only binds handlers.
TForm1* Form1 = nullptr;

// Binding follows the base constructor because the names in kHandlers belong to controls and menu
// rows of the design passed to it.
TForm1::TForm1() : StepwiseForm(kDesign) { screens::BindHandlers<TForm1>(*this, kHandlers); }

// Passes no question number, so the current position is tracked behind NextQuestion and not in
// this method.
void TForm1::Label2Click(TObject*) { NextQuestion(); }
// RadioGroupN holds question 11 - N, so that earlier questions lie in front.
void TForm1::RadioGroup1Click(TObject*) { Answer(10); }
void TForm1::RadioGroup2Click(TObject*) { Answer(9); }
void TForm1::RadioGroup3Click(TObject*) { Answer(8); }
void TForm1::RadioGroup4Click(TObject*) { Answer(7); }
void TForm1::RadioGroup5Click(TObject*) { Answer(6); }
void TForm1::RadioGroup6Click(TObject*) { Answer(5); }
void TForm1::RadioGroup7Click(TObject*) { Answer(4); }
void TForm1::RadioGroup8Click(TObject*) { Answer(3); }
void TForm1::RadioGroup9Click(TObject*) { Answer(2); }
// The group created last answers the first question: 11 - 10 = 1, whose correct = 1 stands for
// "Page Down". Changing the number of groups shifts this sum, and with it the constant in each of
// these methods.
void TForm1::RadioGroup10Click(TObject*) { Answer(1); }
// Calls ShowResult without checking that the last question has been reached.
void TForm1::Button1Click(TObject*) { ShowResult(); }
void TForm1::Button2Click(TObject*) { shell::Exit(*this); }
// Same exit as Button2Click. In the tabbed quizzes the item called N2 shows the result instead, so
// these methods cannot be copied between quizzes by name.
void TForm1::N2Click(TObject*) { shell::Exit(*this); }
void TForm1::N4Click(TObject*) { shell::ShowInstructions(); }
void TForm1::N5Click(TObject*) { shell::ShowAbout(); }

}  // namespace Unit1
