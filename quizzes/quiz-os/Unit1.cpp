#include "Unit1.h"

#include "shell/commands.h"
#include "shell/photograph.h"

namespace Unit1 {

using forms::Bind;
using screens::tabbed::Tile;

namespace {

constexpr screens::tabbed::WindowSettings kWindow{
    .caption = "Операционная система и файловая структура",
    .left = 228,
    .top = 157,
    .width = 932,
    .height = 446,
    .instructions_item = "Инструкция",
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
static_assert(screens::tabbed::IsTabbedBank(kBank));

// Every page: the prompt at 8, 16, 22 high; the options at 8, 80, 369 x 145.
constexpr int kPromptWidths[] = {
    359,  // TabSheet1: Label2
    239,  // TabSheet2: Label3
    439,  // TabSheet3: Label4
    302,  // TabSheet4: Label5
    298,  // TabSheet5: Label6
    371,  // TabSheet6: Label7
    363,  // TabSheet7: Label8
    545,  // TabSheet8: Label9
    147,  // TabSheet9: Label10
    433,  // TabSheet10: Label11
};
constexpr auto kPages =
    screens::tabbed::SamePlaceOnEveryPage({8, 16, 0, 22}, {8, 80, 369, 145}, kPromptWidths);

constexpr Tile kPicture{.left = 584, .top = 64, .width = 321, .height = 257};

// All tiles of one size.
constexpr Tile kPanels[] = {
    {.left = 584, .top = 64, .width = 65, .height = 129},   // Panel1
    {.left = 648, .top = 64, .width = 65, .height = 129},   // Panel2
    {.left = 712, .top = 64, .width = 65, .height = 129},   // Panel3
    {.left = 776, .top = 64, .width = 65, .height = 129},   // Panel4
    {.left = 840, .top = 64, .width = 65, .height = 129},   // Panel5
    {.left = 584, .top = 192, .width = 65, .height = 129},  // Panel6
    {.left = 648, .top = 192, .width = 65, .height = 129},  // Panel7
    {.left = 712, .top = 192, .width = 65, .height = 129},  // Panel8
    {.left = 776, .top = 192, .width = 65, .height = 129},  // Panel9
    {.left = 840, .top = 192, .width = 65, .height = 129},  // Panel10
};
static_assert(screens::tabbed::IsCoverGrid(kPicture, kPanels));

// The page control at the left, the picture at its right, the result under the page control.
constexpr screens::tabbed::Layout kLayout{
    .result = {.number = 1, .left = 8, .top = 328, .height = 22, .font_height = 19},
    .image = {.area = kPicture, .stretch = true},  // the photograph is 640 x 512
    .page_control = {8, 40, 561, 281},
    .button = {.bounds = {776, 336, 129, 41}, .font_height = 21},
    .first_prompt_label = 2,
    .pages = kPages,
    .panels = kPanels,
};

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1() : TabbedForm(kWindow, kBank, kLayout, shell::Photograph()) {
    Button1->OnClick = Bind(this, &TForm1::Button1Click);
    RadioGroup(1)->OnClick = Bind(this, &TForm1::RadioGroup1Click);
    RadioGroup(2)->OnClick = Bind(this, &TForm1::RadioGroup2Click);
    RadioGroup(3)->OnClick = Bind(this, &TForm1::RadioGroup3Click);
    RadioGroup(4)->OnClick = Bind(this, &TForm1::RadioGroup4Click);
    RadioGroup(5)->OnClick = Bind(this, &TForm1::RadioGroup5Click);
    RadioGroup(6)->OnClick = Bind(this, &TForm1::RadioGroup6Click);
    N2->OnClick = Bind(this, &TForm1::N2Click);
    N3->OnClick = Bind(this, &TForm1::N3Click);
    N5->OnClick = Bind(this, &TForm1::N5Click);
    N6->OnClick = Bind(this, &TForm1::N6Click);
    RadioGroup(7)->OnClick = Bind(this, &TForm1::RadioGroup7Click);
    RadioGroup(8)->OnClick = Bind(this, &TForm1::RadioGroup8Click);
    RadioGroup(9)->OnClick = Bind(this, &TForm1::RadioGroup9Click);
    RadioGroup(10)->OnClick = Bind(this, &TForm1::RadioGroup10Click);
}

void TForm1::Button1Click(TObject*) { shell::Exit(*this); }
void TForm1::RadioGroup1Click(TObject*) { Answer(1); }
void TForm1::RadioGroup2Click(TObject*) { Answer(2); }
void TForm1::RadioGroup3Click(TObject*) { Answer(3); }
void TForm1::RadioGroup4Click(TObject*) { Answer(4); }
void TForm1::RadioGroup5Click(TObject*) { Answer(5); }
void TForm1::RadioGroup6Click(TObject*) { Answer(6); }
void TForm1::N2Click(TObject*) { ShowResult(); }
void TForm1::N3Click(TObject*) { shell::Exit(*this); }
void TForm1::N5Click(TObject*) { shell::ShowInstructions(); }
void TForm1::N6Click(TObject*) { shell::ShowAbout(); }
void TForm1::RadioGroup7Click(TObject*) { Answer(7); }
void TForm1::RadioGroup8Click(TObject*) { Answer(8); }
void TForm1::RadioGroup9Click(TObject*) { Answer(9); }
void TForm1::RadioGroup10Click(TObject*) { Answer(10); }

}  // namespace Unit1
