#include "Unit1.h"

#include <array>

#include "shell/commands.h"
#include "shell/photograph.h"

namespace Unit1 {

using namespace forms;
using screens::graded::GradedDesign;
using screens::graded::MenuRow;
using screens::graded::PageDesign;
using screens::picture::Tile;

namespace {

constexpr screens::graded::WindowDesign kWindow{
    .caption = "Тестируемая программа",
    .bounds = {227, 139, 928, 480},
    .color = clMenu,
    .font = {.Name = "MS Sans Serif", .Height = 11, .Color = clWindowText},
};

// Question 2's first option begins with a Latin a (U+0061), its second with a Cyrillic а.
constexpr std::array<shell::Question, 6> kBank{{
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
}};
static_assert(shell::IsWellFormed(kBank));

constexpr TFont kMarkCaption{.Height = 19, .Bold = true, .Color = clBlue};
constexpr TFont kMark{.Height = 32, .Bold = true, .Color = clRed};
constexpr TFont kPrompt10{.Height = 13, .Bold = true, .Color = clRed};
constexpr TFont kPrompt12{.Height = 16, .Bold = true, .Color = clRed};
constexpr TFont kPrompt14{.Height = 19, .Bold = true, .Color = clRed};
constexpr TFont kPrompt12Regular{.Height = 16, .Color = clRed};
constexpr screens::graded::Size kOption{113, 17};
constexpr screens::graded::Size kWideOption{177, 17};

constexpr std::array<PageDesign, 6> kPages{{
    {.prompt = {{56, 8, 227, 20}, kPrompt12},
     .box = {0, 32, 337, 153},
     .options = {{
         {.first = 1, .count = 4, .left = 16, .tops = {24, 48, 72, 96}, .size = kOption},
     }}},
    {.prompt = {{16, 0, 316, 24}, kPrompt14},
     .box = {8, 40, 329, 145},
     .options = {{
         {.first = 6, .left = 24, .tops = {64}, .size = kOption},
         {.first = 7, .left = 24, .tops = {88}, .size = kOption},
         {.first = 8, .left = 24, .tops = {112}, .size = kWideOption},
         // Created last, shown topmost.
         {.first = 5, .left = 24, .tops = {40}, .size = kOption},
     }}},
    {.prompt = {{32, 0, 282, 24}, kPrompt14},
     .box = {8, 32, 329, 153},
     .options = {{
         {.first = 9, .count = 4, .left = 24, .tops = {24, 48, 72, 96}, .size = kOption},
     }}},
    {.prompt = {{8, 8, 336, 16}, kPrompt10},
     .box = {8, 32, 329, 153},
     .options = {{
         {.first = 13, .count = 4, .left = 32, .tops = {16, 40, 64, 88}, .size = kOption},
     }}},
    {.prompt = {{0, 8, 362, 20}, kPrompt12},
     .box = {8, 48, 329, 137},
     .options = {{
         {.first = 17, .count = 4, .left = 40, .tops = {16, 40, 64, 88}, .size = kOption},
     }}},
    {.prompt = {{16, 8, 316, 20}, kPrompt12Regular},
     .box = {16, 48, 321, 137},
     .options = {{
         {.first = 21, .count = 4, .left = 40, .tops = {16, 40, 64, 88}, .size = kOption},
     }}},
}};

constexpr std::array<Tile, 6> kPanels{{
    {472, 32, 177, 105},
    {648, 32, 161, 105},
    {472, 136, 177, 97},
    {648, 136, 161, 97},
    {472, 232, 177, 113},
    {648, 232, 161, 113},
}};

constexpr GradedDesign kDesign{
    .window = kWindow,
    .bank = kBank,
    .image = {472, 32, 337, 313},
    .mark_caption = {{80, 304, 202, 24}, kMarkCaption, "Ваша оценка равна: "},
    .mark = {{152, 336, 11, 37}, kMark},
    .page_control = {80, 56, 377, 249},
    .opens_on = 6,
    .pages = kPages,
    .panels = kPanels,
};
static_assert(screens::graded::IsWellFormed(kDesign));

constexpr std::array<MenuRow<TForm1>, 8> kMenu{{
    {.name = "N1", .caption = "Меню"},
    {.name = "N5", .caption = "Тест", .parent = "N1"},
    {.name = "N6", .caption = "Заново", .parent = "N5", .click = &TForm1::N6Click},
    {.name = "N7", .caption = "Закончить", .parent = "N5", .click = &TForm1::N7Click},
    {.name = "N2", .caption = "Результат", .parent = "N1", .click = &TForm1::N2Click},
    {.name = "N3", .caption = "Выход", .parent = "N1", .click = &TForm1::N3Click},
    {.name = "N4", .caption = "Справка"},
    {.name = "N8", .caption = "Помощь", .parent = "N4", .click = &TForm1::N8Click},
}};
static_assert(screens::graded::IsWellFormed<TForm1>(kMenu));

constexpr std::array<void (TForm1::*)(TObject*), 24> kOptionClicks{
    &TForm1::RadioButton1Click,  &TForm1::RadioButton2Click,  &TForm1::RadioButton3Click,
    &TForm1::RadioButton4Click,  &TForm1::RadioButton5Click,  &TForm1::RadioButton6Click,
    &TForm1::RadioButton7Click,  &TForm1::RadioButton8Click,  &TForm1::RadioButton9Click,
    &TForm1::RadioButton10Click, &TForm1::RadioButton11Click, &TForm1::RadioButton12Click,
    &TForm1::RadioButton13Click, &TForm1::RadioButton14Click, &TForm1::RadioButton15Click,
    &TForm1::RadioButton16Click, &TForm1::RadioButton17Click, &TForm1::RadioButton18Click,
    &TForm1::RadioButton19Click, &TForm1::RadioButton20Click, &TForm1::RadioButton21Click,
    &TForm1::RadioButton22Click, &TForm1::RadioButton23Click, &TForm1::RadioButton24Click,
};

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1() : GradedForm(kDesign, shell::Photograph()) {
    screens::graded::BuildMenu<TForm1>(*this, "MainMenu1", kMenu);
    for (int n = 1; n <= static_cast<int>(kOptionClicks.size()); ++n) {
        OptionButton(n)->OnClick = Bind(this, kOptionClicks[static_cast<std::size_t>(n - 1)]);
    }
}

// Each handler answers its own question with its own position; the bank knows the right one.
void TForm1::RadioButton1Click(TObject*) { Answer(1, 0); }
void TForm1::RadioButton2Click(TObject*) { Answer(1, 1); }
void TForm1::RadioButton3Click(TObject*) { Answer(1, 2); }
void TForm1::RadioButton4Click(TObject*) { Answer(1, 3); }
void TForm1::RadioButton5Click(TObject*) { Answer(2, 0); }
void TForm1::RadioButton6Click(TObject*) { Answer(2, 1); }
void TForm1::RadioButton7Click(TObject*) { Answer(2, 2); }
void TForm1::RadioButton8Click(TObject*) { Answer(2, 3); }
void TForm1::RadioButton9Click(TObject*) { Answer(3, 0); }
void TForm1::RadioButton10Click(TObject*) { Answer(3, 1); }
void TForm1::RadioButton11Click(TObject*) { Answer(3, 2); }
void TForm1::RadioButton12Click(TObject*) { Answer(3, 3); }
void TForm1::RadioButton13Click(TObject*) { Answer(4, 0); }
void TForm1::RadioButton14Click(TObject*) { Answer(4, 1); }
void TForm1::RadioButton15Click(TObject*) { Answer(4, 2); }
void TForm1::RadioButton16Click(TObject*) { Answer(4, 3); }
void TForm1::RadioButton17Click(TObject*) { Answer(5, 0); }
void TForm1::RadioButton18Click(TObject*) { Answer(5, 1); }
void TForm1::RadioButton19Click(TObject*) { Answer(5, 2); }
void TForm1::RadioButton20Click(TObject*) { Answer(5, 3); }
void TForm1::RadioButton21Click(TObject*) { Answer(6, 0); }
void TForm1::RadioButton22Click(TObject*) { Answer(6, 1); }
void TForm1::RadioButton23Click(TObject*) { Answer(6, 2); }
void TForm1::RadioButton24Click(TObject*) { Answer(6, 3); }
void TForm1::N2Click(TObject*) { Result(); }
void TForm1::N7Click(TObject*) { Finish(); }
void TForm1::N6Click(TObject*) { Restart(); }
void TForm1::N3Click(TObject*) { shell::Exit(*this); }
void TForm1::N8Click(TObject*) { shell::ShowSpellingHelp(); }

}  // namespace Unit1
