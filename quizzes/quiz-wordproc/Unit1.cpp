#include "Unit1.h"

#include "shell/commands.h"
#include "shell/photograph.h"

namespace Unit1 {

using forms::Bind;
using screens::tabbed::Tile;

namespace {

constexpr screens::tabbed::WindowSettings kWindow{
    .caption = "Текстовый процессор Microsoft Word",
    .left = 192,
    .top = 114,
    .width = 736,
    .height = 566,
    .instructions_item = "Иструкция",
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
static_assert(screens::tabbed::IsTabbedBank(kBank));

// Every page: the prompt at 16, 16, 22 high; the options at 16, 48, 657 x 105.
constexpr int kPromptWidths[] = {
    647,  // TabSheet1: Label1
    491,  // TabSheet2: Label2
    340,  // TabSheet3: Label3
    194,  // TabSheet4: Label4
    544,  // TabSheet5: Label5
    349,  // TabSheet6: Label6
    604,  // TabSheet7: Label7
    314,  // TabSheet8: Label8
    410,  // TabSheet9: Label9
    519,  // TabSheet10: Label10
};
constexpr auto kPages =
    screens::tabbed::SamePlaceOnEveryPage({16, 16, 0, 22}, {16, 48, 657, 105}, kPromptWidths);

constexpr Tile kPicture{.left = 8, .top = 280, .width = 273, .height = 217};

// The last column is 8 pixels narrower than the others, the bottom row 8 pixels taller.
constexpr Tile kPanels[] = {
    {.left = 8, .top = 280, .width = 57, .height = 105},    // Panel1
    {.left = 64, .top = 280, .width = 57, .height = 105},   // Panel2
    {.left = 120, .top = 280, .width = 57, .height = 105},  // Panel3
    {.left = 176, .top = 280, .width = 57, .height = 105},  // Panel4
    {.left = 232, .top = 280, .width = 49, .height = 105},  // Panel5
    {.left = 8, .top = 384, .width = 57, .height = 113},    // Panel6
    {.left = 64, .top = 384, .width = 57, .height = 113},   // Panel7
    {.left = 120, .top = 384, .width = 57, .height = 113},  // Panel8
    {.left = 176, .top = 384, .width = 57, .height = 113},  // Panel9
    {.left = 232, .top = 384, .width = 49, .height = 113},  // Panel10
};
static_assert(screens::tabbed::IsCoverGrid(kPicture, kPanels));

constexpr screens::tabbed::Layout kLayout{
    .result = {.number = 11, .left = 344, .top = 280, .height = 24, .font_height = 21},
    .image = {.area = kPicture, .stretch = false},  // the photograph is 271 x 217
    .page_control = {8, 32, 697, 241},
    .button = {.bounds = {592, 448, 113, 41}, .font_height = 19},
    .first_prompt_label = 1,
    .pages = kPages,
    .panels = kPanels,
};

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1() : TabbedForm(kWindow, kBank, kLayout, shell::Photograph()) {
    RadioGroup(1)->OnClick = Bind(this, &TForm1::RadioGroup1Click);
    RadioGroup(2)->OnClick = Bind(this, &TForm1::RadioGroup2Click);
    RadioGroup(3)->OnClick = Bind(this, &TForm1::RadioGroup3Click);
    RadioGroup(4)->OnClick = Bind(this, &TForm1::RadioGroup4Click);
    RadioGroup(5)->OnClick = Bind(this, &TForm1::RadioGroup5Click);
    RadioGroup(6)->OnClick = Bind(this, &TForm1::RadioGroup6Click);
    RadioGroup(7)->OnClick = Bind(this, &TForm1::RadioGroup7Click);
    RadioGroup(8)->OnClick = Bind(this, &TForm1::RadioGroup8Click);
    RadioGroup(9)->OnClick = Bind(this, &TForm1::RadioGroup9Click);
    RadioGroup(10)->OnClick = Bind(this, &TForm1::RadioGroup10Click);
    N2->OnClick = Bind(this, &TForm1::N2Click);
    N3->OnClick = Bind(this, &TForm1::N3Click);
    N5->OnClick = Bind(this, &TForm1::N5Click);
    N6->OnClick = Bind(this, &TForm1::N6Click);
    Button1->OnClick = Bind(this, &TForm1::Button1Click);
}

void TForm1::RadioGroup1Click(TObject*) { Answer(1); }
void TForm1::RadioGroup2Click(TObject*) { Answer(2); }
void TForm1::RadioGroup3Click(TObject*) { Answer(3); }
void TForm1::RadioGroup4Click(TObject*) { Answer(4); }
void TForm1::RadioGroup5Click(TObject*) { Answer(5); }
void TForm1::RadioGroup6Click(TObject*) { Answer(6); }
void TForm1::RadioGroup7Click(TObject*) { Answer(7); }
void TForm1::RadioGroup8Click(TObject*) { Answer(8); }
void TForm1::RadioGroup9Click(TObject*) { Answer(9); }
void TForm1::RadioGroup10Click(TObject*) { Answer(10); }
void TForm1::N2Click(TObject*) { ShowResult(); }
void TForm1::N3Click(TObject*) { shell::Exit(*this); }
void TForm1::N5Click(TObject*) { shell::ShowInstructions(); }
void TForm1::N6Click(TObject*) { shell::ShowAbout(); }
void TForm1::Button1Click(TObject*) { shell::Exit(*this); }

}  // namespace Unit1
