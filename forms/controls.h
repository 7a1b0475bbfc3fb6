#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/graphics.h"

class QLabel;
class QWidget;

namespace forms {

class TForm;
class TWinControl;
class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TObject {
public:
    explicit TObject(std::string_view name = {}) : name_(name) {}
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    const std::string& Name() const { return name_; }
    // The click event of an object that has one, so that a handler can be bound by name.
    virtual TNotifyEvent* ClickEvent() { return nullptr; }

private:
    std::string name_;
};

// Binds an event to a handler method of a form: Button1->OnClick = Bind(this,
// &TForm1::Button1Click).
template <class Form>
TNotifyEvent Bind(Form* form, void (Form::*handler)(TObject*)) {
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

// A control owns one Qt widget, a child of its parent's surface. Graphic controls (labels,
// images) always lie beneath the windowed ones of the same parent; among each kind, later
// created lies in front. Showing or hiding never changes that order.
class TControl : public TObject {
public:
    enum class Kind { Graphic, Windowed };

    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    TForm* Form() const;

    bool Visible() const;
    void SetVisible(bool visible);

    TRect BoundsRect() const;
    void SetBounds(int left, int top, int width, int height);
    void SetBounds(const TRect& r) { SetBounds(r.Left, r.Top, r.Width, r.Height); }
    int Left() const { return BoundsRect().Left; }
    int Top() const { return BoundsRect().Top; }
    int Width() const { return BoundsRect().Width; }
    int Height() const { return BoundsRect().Height; }

    // Without a font of its own a control uses its parent's.
    void SetFont(const TFont& font);

    int TabOrder() const { return tab_order_; }
    void SetTabOrder(int order) { tab_order_ = order; }

    // Gives the control (or, in a group of options, its tab stop) the keyboard focus.
    void SetFocus();
    // Whether the keyboard focus is on the control or inside it.
    bool Focused() const;

    // What screen readers say of the control besides its role and text.
    void SetAccessibleName(std::string_view name);
    void SetAccessibleDescription(std::string_view description);

    // For the layer itself and for tests.
    QWidget* Widget() const { return widget_; }
    // The widgets that can take the keyboard focus, in the order Tab visits them.
    virtual void CollectFocusChain(std::vector<QWidget*>& chain) const;
    // The widget SetFocus gives the focus to.
    virtual QWidget* FocusTarget() const { return widget_; }
    // Told when a label becomes this control's prompt.
    virtual void NamedBy(QLabel*) {}

protected:
    TControl(TWinControl* parent, std::string_view name, QWidget* widget, Kind kind);
    // Runs once new bounds are set.
    virtual void BoundsSet() {}
    // Runs before the bounds are read: a control may settle its size only when asked.
    virtual void SettleBounds() const {}
    friend class TWinControl;

private:
    TWinControl* parent_;
    QWidget* widget_;
    Kind kind_;
    int tab_order_;
};

// A control that holds others.
class TWinControl : public TControl {
public:
    const std::vector<TControl*>& Controls() const { return children_; }
    // Where children's widgets live and their coordinates start.
    QWidget* Surface() const { return surface_; }
    void CollectFocusChain(std::vector<QWidget*>& chain) const override;

protected:
    TWinControl(TWinControl* parent, std::string_view name, QWidget* widget, QWidget* surface);

    // Places a new child's widget; by default on the surface, stacked by kind.
    virtual void Adopt(TControl* child, Kind kind);

private:
    friend class TControl;
    QWidget* surface_;
    std::vector<TControl*> children_;
};

class TLabel : public TControl {
public:
    TLabel(TWinControl* parent, std::string_view name);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    // On by default: the label takes the size of its text on every caption change.
    void SetAutoSize(bool on);
    // Keeps the width and wraps, growing in height.
    void SetWordWrap(bool on);
    // The control this label names, for screen readers (the prompt of a group of options).
    void SetFocusControl(TControl* control);
    // A label that is a tab stop is a link: Space or Enter clicks it.
    void SetTabStop(bool on);
    // Moves the keyboard focus to the label so that screen readers read what it shows (a label
    // already focused tells them its name changed). It does not make the label a tab stop: the
    // next Tab goes on from the control the focus came from.
    void Announce();

    TNotifyEvent OnClick;
    TNotifyEvent* ClickEvent() override { return &OnClick; }

protected:
    void BoundsSet() override;
    void SettleBounds() const override;
};

class TButton : public TControl {
public:
    TButton(TWinControl* parent, std::string_view name);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    // Enter anywhere in the window presses the default button.
    void SetDefault(bool on);
    bool Default() const { return default_; }
    void Click();

    TNotifyEvent OnClick;
    TNotifyEvent* ClickEvent() override { return &OnClick; }

private:
    bool default_ = false;
};

class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, std::string_view name);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    TColor Color() const;
    void SetColor(TColor color);
    void SetBevelInner(TBevelCut cut);
    void SetBevelOuter(TBevelCut cut);

private:
    TPanel(TWinControl* parent, std::string_view name, QWidget* widget);
};

class TImage : public TControl {
public:
    TImage(TWinControl* parent, std::string_view name);

    void SetPicture(const TGraphic& graphic);
    // Off: drawn at its own size from the top-left corner; on: scaled over the whole control.
    void SetStretch(bool on);
};

// A captionless frame holding one column of options. A choice is made by a click on an
// option's row or Space on the focused option; arrow keys only move the focus.
class TRadioGroup : public TControl {
public:
    TRadioGroup(TWinControl* parent, std::string_view name);

    void SetItems(std::span<const std::string_view> items);
    std::vector<std::string> Items() const;
    // -1 while nothing is chosen.
    int ItemIndex() const { return item_index_; }
    // Whether the last choice came from the pointer rather than the keyboard.
    bool ChosenByPointer() const { return chosen_by_pointer_; }

    // Runs after a choice has changed ItemIndex.
    TNotifyEvent OnClick;
    TNotifyEvent* ClickEvent() override { return &OnClick; }

    void CollectFocusChain(std::vector<QWidget*>& chain) const override;
    QWidget* FocusTarget() const override;
    void NamedBy(QLabel* prompt) override;

private:
    void Choose(int index, bool by_pointer);
    int item_index_ = -1;
    bool chosen_by_pointer_ = false;
};

class TGroupBox : public TWinControl {
public:
    TGroupBox(TWinControl* parent, std::string_view name);

    QWidget* FocusTarget() const override;
    void NamedBy(QLabel* prompt) override;

private:
    TGroupBox(TWinControl* parent, std::string_view name, QWidget* widget);
};

class TRadioButton : public TControl {
public:
    TRadioButton(TWinControl* parent, std::string_view name);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    bool Checked() const;
    // Unchecking in code runs no OnClick.
    void SetChecked(bool checked);

    // Runs when the pupil checks a button that was not checked.
    TNotifyEvent OnClick;
    TNotifyEvent* ClickEvent() override { return &OnClick; }
};

class TTabSheet;

class TPageControl : public TWinControl {
public:
    TPageControl(TWinControl* parent, std::string_view name);

    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    const std::vector<TTabSheet*>& Pages() const { return pages_; }
    // Says `news` with the current tab and puts the focus on the row of tabs (a screen reader
    // hears it at once); it is heard until the page or the focus changes.
    void Tell(std::string_view news);
    void CollectFocusChain(std::vector<QWidget*>& chain) const override;

protected:
    void Adopt(TControl* child, Kind kind) override;

private:
    TPageControl(TWinControl* parent, std::string_view name, QWidget* widget);
    friend class TTabSheet;
    void AddPage(TTabSheet* page);
    std::vector<TTabSheet*> pages_;
};

class TTabSheet : public TWinControl {
public:
    TTabSheet(TPageControl* parent, std::string_view name);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    // What screen readers hear of the page besides its caption and place ("отвечен, ...").
    void SetSpokenState(std::string_view state);
    TPageControl* PageControl() const { return page_control_; }

private:
    TTabSheet(TPageControl* parent, std::string_view name, QWidget* widget);
    TPageControl* page_control_;
};

}  // namespace forms
