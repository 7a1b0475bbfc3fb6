#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/graphics.h"
#include "forms/menus.h"

class QApplication;

namespace forms {

namespace detail {
class FormWindow;
struct FormHooks;
}  // namespace detail

enum class TBorderStyle { bsSizeable, bsDialog };
enum class TPosition { poDesigned, poScreenCenter };

// A top-level window. Its client area is a view onto a surface as large as its visible
// controls reach, scrolled automatically when the window is smaller.
class TForm : public TWinControl {
public:
    explicit TForm(std::string_view name);
    ~TForm() override;

    // The form owns the controls it creates; they live as long as it does.
    template <class T, class... Args>
    T* Create(Args&&... args) {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = control.get();
        components_.push_back(std::move(control));
        return raw;
    }
    TMainMenu* CreateMenu(std::string_view name);
    // The component or menu item of that name, or null.
    TObject* FindComponent(std::string_view name) const;

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    // Outer bounds on the screen, frame included.
    void SetBounds(int left, int top, int width, int height);
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetColor(TColor color);
    TColor Color() const { return color_; }
    void SetFont(const TFont& font);
    void SetBorderStyle(TBorderStyle style);
    void SetPosition(TPosition position);
    TMainMenu* Menu() const { return menu_; }

    // The scroll position the window opens with; clamped to the surface's extent.
    void SetScrollPosition(int horizontal, int vertical);
    int HorzScrollPosition() const;
    int VertScrollPosition() const;
    // Runs `move` with the view held where it is: the focus it moves scrolls nothing.
    void HoldingView(const std::function<void()>& move);
    // Gives the focus back to the control a pointer press took it from into `into`; false where
    // the press found the focus there already or that control can no longer take it.
    bool ReturnFocusTakenBy(const TControl& into);

    // Modeless: shown, brought to the front; returns at once.
    void Show();
    // The main form ends the program; any other form is hidden and keeps its position.
    void Close();

    // The top-level Qt window, for the layer and tests.
    QWidget* Window() const;
    TButton* DefaultButton() const;

private:
    friend class TApplication;
    friend class TButton;

    TForm(std::string_view name, detail::FormWindow* window);
    static detail::FormHooks HooksFor(TForm* form);
    void CloseRequested();
    void FirstShow();

    detail::FormWindow* window_;
    std::vector<std::unique_ptr<TObject>> components_;
    TMainMenu* menu_ = nullptr;
    TColor color_ = clBtnFace;
    TBorderStyle border_ = TBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    int outer_left_ = 0, outer_top_ = 0;
    int initial_horz_ = 0, initial_vert_ = 0;
    int designed_width_ = 0, designed_height_ = 0;  // before the window was fitted to the screen
    bool shown_once_ = false;
    bool is_main_ = false;
    TForm* owner_ = nullptr;  // for any other form, the application's main form
};

class TApplication {
public:
    // Starts the toolkit under the program's own name (its application name, WM_CLASS and desktop
    // file name). The program's command line never reaches the toolkit.
    void Initialize(std::string_view program_name);

    // The first form created becomes the main form.
    template <class T>
    void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        Adopt(std::move(form));
    }

    // Shows the main form and runs until it closes.
    void Run();
    // Ends the toolkit, its threads with it, once the program is done with it: left running as
    // the process exits, Qt 6.8's display thread could read what the exit had already freed.
    void EndToolkit();

    TForm* MainForm() const { return main_form_; }
    // The windows' icon: the one installed under the program's name where there is one,
    // `icon` otherwise.
    void SetIcon(const TGraphic& icon);

    ~TApplication();

private:
    void Adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> qt_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* main_form_ = nullptr;
};

extern TApplication* Application;

}  // namespace forms
