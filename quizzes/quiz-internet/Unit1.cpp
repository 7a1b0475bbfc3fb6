#include "Unit1.h"

#include "shell/commands.h"
#include "shell/photograph.h"

namespace Unit1 {

using forms::Bind;
using screens::tabbed::Page;
using screens::tabbed::Tile;

namespace {

constexpr screens::tabbed::WindowSettings kWindow{
    .caption = "Интернет",
    .left = 181,
    .top = 122,
    .width = 792,
    .height = 571,
    .instructions_item = "Инструкция",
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
static_assert(screens::tabbed::IsTabbedBank(kBank));

// TabSheet<k> holds the prompt Label<k + 1> and the options RadioGroup<k>. RadioGroup2, laid
// out 633 wide, would cut its right answer off after "выделенным ме"; widened to the page's
// width less its left margin, it reads whole.
constexpr Page kPages[] = {
    {.prompt = {16, 24, 377, 22}, .options = {16, 64, 545, 129}},  // TabSheet1
    {.prompt = {8, 24, 148, 22}, .options = {8, 64, 729, 129}},    // TabSheet2
    {.prompt = {8, 16, 352, 22}, .options = {8, 56, 473, 145}},    // TabSheet3
    {.prompt = {8, 8, 145, 22}, .options = {8, 40, 361, 161}},     // TabSheet4
    {.prompt = {16, 16, 382, 22}, .options = {16, 64, 369, 129}},  // TabSheet5
    {.prompt = {8, 24, 178, 22}, .options = {8, 64, 329, 137}},    // TabSheet6
    {.prompt = {24, 24, 511, 22}, .options = {8, 56, 417, 145}},   // TabSheet7
    {.prompt = {16, 16, 108, 22}, .options = {16, 56, 313, 145}},  // TabSheet8
    {.prompt = {8, 24, 267, 22}, .options = {16, 64, 329, 129}},   // TabSheet9
    {.prompt = {8, 16, 721, 22}, .options = {8, 56, 321, 145}},    // TabSheet10
};

constexpr Tile kPicture{.left = 8, .top = 288, .width = 273, .height = 217};

// The first column is 8 pixels narrower than the others, the top row 8 pixels taller.
constexpr Tile kPanels[] = {
    {.left = 8, .top = 288, .width = 49, .height = 113},    // Panel1
    {.left = 56, .top = 288, .width = 57, .height = 113},   // Panel2
    {.left = 112, .top = 288, .width = 57, .height = 113},  // Panel3
    {.left = 168, .top = 288, .width = 57, .height = 113},  // Panel4
    {.left = 224, .top = 288, .width = 57, .height = 113},  // Panel5
    {.left = 8, .top = 400, .width = 49, .height = 105},    // Panel6
    {.left = 56, .top = 400, .width = 57, .height = 105},   // Panel7
    {.left = 112, .top = 400, .width = 57, .height = 105},  // Panel8
    {.left = 168, .top = 400, .width = 57, .height = 105},  // Panel9
    {.left = 224, .top = 400, .width = 57, .height = 105},  // Panel10
};
static_assert(screens::tabbed::IsCoverGrid(kPicture, kPanels));

constexpr screens::tabbed::Layout kLayout{
    .result = {.number = 1, .left = 312, .top = 288, .height = 24, .font_height = 21},
    .image = {.area = kPicture, .stretch = false},  // the photograph is 271 x 217
    .page_control = {8, 32, 745, 241},
    .button = {.bounds = {608, 456, 137, 49}, .font_height = 21},
    .first_prompt_label = 2,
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
