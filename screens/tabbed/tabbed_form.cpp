/*
 * Builds the quiz window from a layout and a question bank, then carries out its two commands. The
 * constructor creates the menu, result label, page control with one page per question, exit button
 * and covered photograph, and stores the controls of question k at index k - 1. Answer passes the
 * chosen option to state_ and then sets the panel and options from what state_ reports; ShowResult
 * writes the line state_ returns. Menu items and controls get no click handlers here, so the
 * deriving program has to bind them.
 */
#include "screens/tabbed/tabbed_form.h"

#include <string>

namespace screens::tabbed {

using namespace forms;

namespace {

// The look the three programs share.
constexpr TColor kWindowColour = clSkyBlue;
constexpr TFont kWindowFont{};  // "MS Sans Serif", 8 pt; also the tabs' and panels' captions
constexpr TFont kPromptFont{.Name = "Times New Roman",
                            .Height = 19,
                            .Bold = true,
                            .Color = clYellow,
                            .Charset = TFontCharset::RUSSIAN_CHARSET};
constexpr TFont kOptionsFont{.Name = "Times New Roman",
                             .Height = 16,
                             .Bold = true,
                             .Color = clBlue,
                             .Charset = TFontCharset::RUSSIAN_CHARSET};

constexpr TFont TimesBold(int height, TColor colour) {
    return {.Name = "Times New Roman",
            .Height = height,
            .Bold = true,
            .Color = colour,
            .Charset = TFontCharset::RUSSIAN_CHARSET};
}

std::string Numbered(std::string_view kind, int number) {
    return std::string(kind) + std::to_string(number);
}

}  // namespace

TabbedForm::TabbedForm(const WindowSettings& window,
                       std::span<const shell::Question, kQuestions> bank, const Layout& layout,
                       std::span<const unsigned char> photograph)
    : TForm("Form1"), state_(bank) {
    MainMenu1 = CreateMenu("MainMenu1");
    N1 = MainMenu1->Add("N1", "Тест");
    N2 = N1->Add("N2", "Результат");
    N3 = N1->Add("N3", "Выход");
    N4 = MainMenu1->Add("N4", "Помощь");
    N5 = N4->Add("N5", window.instructions_item);
    N6 = N4->Add("N6", "О программе");

    SetCaption(window.caption);
    SetBounds(window.left, window.top, window.width, window.height);
    SetColor(kWindowColour);
    SetFont(kWindowFont);

    const ResultLabel& r = layout.result;
    result_ = Create<TLabel>(this, Numbered("Label", r.number));
    result_->SetFont(TimesBold(r.font_height, clRed));
    result_->SetBounds(r.left, r.top, 0, r.height);

    PageControl1 = Create<TPageControl>(this, "PageControl1");
    const TRect& pc = layout.page_control;
    PageControl1->SetBounds(pc);
    PageControl1->SetTabOrder(0);
    for (int k = 1; k <= kQuestions; ++k) {
        const shell::Question& q = bank[Index(k)];
        const Page& place = layout.pages[Index(k)];
        TTabSheet* page = Create<TTabSheet>(PageControl1, Numbered("TabSheet", k));
        page->SetCaption(std::to_string(k) + " вопрос");

        // Prompt labels take consecutive numbers from first_prompt_label: with 3, question 1 has
        // Label3 and question 10 has Label12.
        TLabel* prompt = Create<TLabel>(page, Numbered("Label", layout.first_prompt_label + k - 1));
        prompt->SetFont(kPromptFont);
        prompt->SetBounds(place.prompt);
        prompt->SetCaption(q.prompt);

        TRadioGroup* group = Create<TRadioGroup>(page, Numbered("RadioGroup", k));
        group->SetFont(kOptionsFont);
        group->SetBounds(place.options);
        group->SetItems(q.Options());
        group->SetTabOrder(0);
        // Ties the prompt to its options so that a screen reader names the group by the question.
        prompt->SetFocusControl(group);

        pages_[Index(k)] = page;
        prompts_[Index(k)] = prompt;
        groups_[Index(k)] = group;
    }
    PageControl1->SetActivePage(TabSheet(1));

    Button1 = Create<TButton>(this, "Button1");
    Button1->SetFont(TimesBold(layout.button.font_height, clWindowText));
    Button1->SetCaption("Выход");
    Button1->SetBounds(layout.button.bounds);
    Button1->SetTabOrder(1);

    // The optional lets this wait until the page control and button exist, instead of running in
    // the initialiser list.
    picture_.emplace(
        *this,
        picture::PictureDesign{
            .image = layout.image.area, .stretch = layout.image.stretch, .panels = layout.panels},
        photograph);
    Image1 = picture_->Image();
}

void TabbedForm::Answer(int k) {
    // The choice is recorded first because PanelShown and OptionsShown below are read from the
    // updated state.
    state_.Choose(k, RadioGroup(k)->ItemIndex());
    picture_->SetPanelShown(k, state_.PanelShown(k));
    // The page stays; the pupil goes on from the tab row.
    if (RadioGroup(k)->Focused()) PageControl1->SetFocus();
    // Hidden only after the focus has left: Qt would otherwise move it by itself to the next
    // control in the tab order.
    RadioGroup(k)->SetVisible(state_.OptionsShown(k));
}

void TabbedForm::ShowResult() {
    result_->SetCaption(state_.Result());
    // Announce moves the focus to the label only if it has text, so the caption is set before it.
    result_->Announce();
}

}  // namespace screens::tabbed
