// Every control of the form layer in one window.

#include <array>
#include <string_view>

#include "forms/dialogs.h"
#include "forms/forms.h"
#include "shell/commands.h"
#include "shell/icon.h"
#include "shell/startup.h"

namespace {

using namespace forms;

constexpr TFont kPrompt{.Name = "Times New Roman", .Height = 19, .Bold = true, .Color = clYellow};
constexpr TFont kOptions{.Name = "Times New Roman", .Height = 16, .Bold = true, .Color = clBlue};
constexpr TFont kResult{.Name = "Times New Roman", .Height = 21, .Bold = true, .Color = clRed};
constexpr TFont kButton{.Name = "Times New Roman", .Height = 19, .Bold = true};

// Sample window whose handlers give visible feedback: clicks on the prompt and on the radio group
// both write to the same red label, and the menu's exit item and the quit button share ExitClick.
class TGallery : public TForm {
public:
    TGallery() : TForm("Gallery") {
        SetCaption("Form layer gallery");
        SetBounds(100, 80, 820, 560);
        SetColor(clSkyBlue);

        TMainMenu* menu = CreateMenu("MainMenu1");
        TMenuItem* test = menu->Add("N1", "Тест");
        TMenuItem* exit = test->Add("N2", "Выход");
        exit->OnClick = Bind(this, &TGallery::ExitClick);
        // N3 gets a child item instead of a handler, which makes it a submenu inside the first
        // menu.
        TMenuItem* sub = test->Add("N3", "Подменю");
        sub->Add("N4", "Пункт");
        TMenuItem* help = menu->Add("N5", "Помощь");
        // Add returns the new item, so the handler can be attached without naming it.
        help->Add("N6", "Инструкция")->OnClick = [](TObject*) { shell::ShowInstructions(); };
        help->Add("N7", "О программе")->OnClick = [](TObject*) { shell::ShowAbout(); };
        help->Add("N8", "Сообщение")->OnClick = [](TObject*) {
            MessageDlg("MessageDlg: по центру экрана", TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK,
                       0);
        };

        auto* prompt = Create<TLabel>(this, "Label1");
        prompt->SetFont(kPrompt);
        prompt->SetBounds(16, 8, 0, 0);
        prompt->SetCaption("TLabel: подпись по размеру текста (щёлкните)");

        auto* result = Create<TLabel>(this, "Label2");
        result->SetFont(kResult);
        result->SetBounds(16, 250, 0, 0);
        // Attached only now because it captures result, which has to exist first. The count lives
        // inside the closure, hence mutable; the increment comes before the text, so the first
        // click shows 1.
        prompt->OnClick = [result, clicks = 0](TObject*) mutable {
            result->SetCaption(std::to_string(++clicks) + " щелчков");
        };

        auto* group = Create<TRadioGroup>(this, "RadioGroup1");
        group->SetFont(kOptions);
        group->SetBounds(16, 40, 360, 113);
        constexpr std::array<std::string_view, 3> items{"первый вариант", "второй вариант",
                                                        "третий вариант"};
        group->SetItems(items);
        group->OnClick = [group, result](TObject*) {
            // ItemIndex counts from 0, so choosing the third option shows 2.
            result->SetCaption("выбран вариант " + std::to_string(group->ItemIndex()));
        };

        auto* image = Create<TImage>(this, "Image1");
        image->SetBounds(400, 40, 161, 113);
        image->SetPicture(shell::ApplicationIcon());
        image->SetStretch(true);
        // Declared outside the loop so that it still points to the last panel made when the red
        // button's handler copies it.
        TPanel* panel = nullptr;
        for (int i = 0; i < 2; ++i) {
            panel = Create<TPanel>(this, "Panel" + std::to_string(i + 1));
            // Panels are 81 wide but step by 80, so they share the pixel column at 480. Together
            // they span 400 to 560 and, from 96 to 152, cover the lower part of the image, which
            // ends at the same right and bottom edges.
            panel->SetBounds(400 + i * 80, 96, 81, 57);
            panel->SetCaption(std::to_string(i + 1));
        }
        auto* red = Create<TButton>(this, "Button2");
        red->SetFont(kButton);
        red->SetCaption("Красная панель");
        red->SetBounds(576, 96, 200, 33);
        red->OnClick = [panel](TObject*) { panel->SetColor(clRed); };  // the second panel

        auto* pages = Create<TPageControl>(this, "PageControl1");
        pages->SetBounds(16, 290, 377, 200);
        for (int i = 1; i <= 3; ++i) {
            auto* page = Create<TTabSheet>(pages, "TabSheet" + std::to_string(i));
            page->SetCaption(std::to_string(i) + " вопрос");
            auto* box = Create<TGroupBox>(page, "GroupBox" + std::to_string(i));
            box->SetBounds(8, 8, 337, 140);
            for (int k = 0; k < 4; ++k) {
                // i * 4 + k keeps the names unique across pages: page 1 has RadioButton4 to
                // RadioButton7, page 3 RadioButton12 to RadioButton15.
                auto* b = Create<TRadioButton>(box, "RadioButton" + std::to_string(i * 4 + k));
                b->SetBounds(16, 24 + 24 * k, 150, 17);
                b->SetCaption("кнопка " + std::to_string(k + 1));
            }
        }

        auto* quit = Create<TButton>(this, "Button1");
        quit->SetFont(kButton);
        quit->SetCaption("Выход");
        quit->SetBounds(640, 456, 137, 49);
        quit->OnClick = Bind(this, &TGallery::ExitClick);
    }

    void ExitClick(TObject*) { shell::Exit(*this); }
};

// RunProgram fills this in through CreateForm and sets it back to null once the event loop ends.
TGallery* Gallery = nullptr;

}  // namespace

int main() { return shell::RunProgram("forms-gallery", Gallery, shell::AboutBoxOf{"Тест"}); }
