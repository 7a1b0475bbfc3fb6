/*
 * Wraps Qt widgets in a tree of controls: the common base, the container base, and the label,
 * button, panel and image. A concrete constructor makes its widget on the parent's surface and
 * hands it to the base constructor, which registers the control with the parent. From then on the
 * widget holds the visible state (text, geometry, visibility, colours), and setters and getters
 * pass through to it. Clicks travel the other way, from the widget through a lambda to OnClick.
 * Creation order, kept in the parent's child list, decides both stacking and the initial tab
 * order.
 */
#include "forms/controls.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>

#include "forms/detail/contrast.h"
#include "forms/detail/image_widget.h"
#include "forms/detail/label_widget.h"
#include "forms/detail/panel_widget.h"
#include "forms/detail/qt.h"
#include "forms/forms.h"

namespace forms {

using detail::ToQString;
using detail::ToStdString;

TControl::TControl(TWinControl* parent, std::string_view name, QWidget* widget, Kind kind)
    : TObject(name), parent_(parent), widget_(widget), kind_(kind), tab_order_(0) {
    widget_->setObjectName(ToQString(name));
    if (parent_) {
        // Counted before this control joins the list, so the third child gets 2.
        tab_order_ = static_cast<int>(parent_->children_.size());
        // Has to precede the push_back: Adopt searches the list for older siblings, and a new
        // control must not find itself there.
        parent_->Adopt(this, kind);
        parent_->children_.push_back(this);
    }
}

// The widget belongs to its parent widget (and so to the form's window), which deletes it.
TControl::~TControl() = default;

// Climbs to the control without a parent; the result is null when that root is not a form.
TForm* TControl::Form() const {
    const TControl* c = this;
    while (c->parent_) c = c->parent_;
    return const_cast<TForm*>(dynamic_cast<const TForm*>(c));
}

// Tells only whether this control itself was hidden: one that was not still counts as visible
// inside a hidden parent.
bool TControl::Visible() const { return !widget_->isHidden(); }

void TControl::SetVisible(bool visible) {
    if (!visible) {
        // Like a form that loses its active control: the focus goes to the form itself rather
        // than on to the next control, so hiding never scrolls the view.
        QWidget* focused = QApplication::focusWidget();
        // isAncestorOf is false for the widget itself, hence both tests. They must come before the
        // hiding, since Qt moves the focus on as soon as a focused widget is hidden.
        if (focused && (focused == widget_ || widget_->isAncestorOf(focused))) {
            if (TForm* form = Form()) form->Surface()->setFocus(Qt::OtherFocusReason);
        }
    }
    widget_->setVisible(visible);
}

void TControl::SetFocus() { FocusTarget()->setFocus(Qt::OtherFocusReason); }

bool TControl::Focused() const {
    QWidget* focused = QApplication::focusWidget();
    return focused && (focused == widget_ || widget_->isAncestorOf(focused));
}

void TControl::SetAccessibleName(std::string_view name) {
    widget_->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(std::string_view description) {
    widget_->setAccessibleDescription(ToQString(description));
}

// Left, Top, Width and Height all read through here, so a size still pending is settled for them
// too. Coordinates count from the parent's surface.
TRect TControl::BoundsRect() const {
    SettleBounds();
    const QRect g = widget_->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

// BoundsSet comes last and may change the geometry again: a label refits itself to its text there.
void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
    BoundsSet();
}

void TControl::SetFont(const TFont& font) {
    widget_->setFont(detail::ToQFont(font));
    QPalette p = widget_->palette();
    // Widgets take their text colour from different palette roles, so all three get it; the rest
    // of the palette stays as it was.
    const QColor c = detail::TextOf(font.Color);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    widget_->setPalette(p);
}

void TControl::CollectFocusChain(std::vector<QWidget*>& chain) const {
    if (widget_->focusPolicy() != Qt::NoFocus) chain.push_back(widget_);
}

TWinControl::TWinControl(TWinControl* parent, std::string_view name, QWidget* widget,
                         QWidget* surface)
    : TControl(parent, name, widget, Kind::Windowed), surface_(surface) {}

// The list is in creation order, so the first windowed sibling found is the lowest one. With label
// A, buttons B and C and a new label D, D goes under B and stays above A. A windowed child needs
// no move, as Qt puts a new child widget on top.
void TWinControl::Adopt(TControl* child, Kind kind) {
    QWidget* w = child->Widget();
    if (kind == Kind::Graphic) {
        // Beneath every windowed sibling, above the graphic ones made before.
        for (TControl* sibling : children_) {
            if (sibling->kind_ == Kind::Windowed) {
                w->stackUnder(sibling->Widget());
                break;
            }
        }
    }
    // Every control is given its bounds; without this, showing would first size it to its hint,
    // loading and measuring fonts for nothing.
    w->setAttribute(Qt::WA_Resized);
    // Qt leaves a child added to an already visible parent hidden until it is shown.
    w->show();
}

// Sorts a copy, because Adopt relies on children_ staying in creation order. Equal tab orders keep
// that order: 2, 0, 2 gives the second child, then the first, then the third. A container's
// children follow one another without a break, since orders compare only among siblings.
void TWinControl::CollectFocusChain(std::vector<QWidget*>& chain) const {
    std::vector<TControl*> ordered = children_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* c : ordered) c->CollectFocusChain(chain);
}

namespace {
// Unchecked cast, valid only for the widget a TLabel constructor made; the similar helpers below
// depend on their own constructors in the same way.
detail::LabelWidget* AsLabel(QWidget* w) { return static_cast<detail::LabelWidget*>(w); }
}  // namespace

TLabel::TLabel(TWinControl* parent, std::string_view name)
    : TControl(parent, name, new detail::LabelWidget(parent->Surface()), Kind::Graphic) {
    // OnClick is looked up at the click, so a handler may be bound or replaced at any time after
    // construction.
    AsLabel(Widget())->clicked = [this] {
        if (OnClick) OnClick(this);
    };
    AsLabel(Widget())->FitToText();
}

std::string TLabel::Caption() const { return ToStdString(AsLabel(Widget())->text()); }
void TLabel::SetCaption(std::string_view caption) {
    AsLabel(Widget())->SetCaption(ToQString(caption));
}
void TLabel::SetAutoSize(bool on) { AsLabel(Widget())->SetAutoSize(on); }
void TLabel::SetWordWrap(bool on) { AsLabel(Widget())->SetWordWrapOn(on); }
// The control must not be null. It is told through NamedBy as well, so that a control type can
// react in its own way to getting a prompt.
void TLabel::SetFocusControl(TControl* control) {
    AsLabel(Widget())->setBuddy(control->Widget());
    control->NamedBy(AsLabel(Widget()));
}
void TLabel::SetTabStop(bool on) { AsLabel(Widget())->SetTabStop(on); }
void TLabel::Announce() { AsLabel(Widget())->Announce(); }
void TLabel::BoundsSet() { AsLabel(Widget())->FitToText(); }
void TLabel::SettleBounds() const { AsLabel(Widget())->FitIfPending(); }

namespace {
QPushButton* AsButton(QWidget* w) { return static_cast<QPushButton*>(w); }
}  // namespace

TButton::TButton(TWinControl* parent, std::string_view name)
    : TControl(parent, name, new QPushButton(parent->Surface()), Kind::Windowed) {
    // Enter presses the focused button, as Space does.
    AsButton(Widget())->setAutoDefault(true);
    // The lambda holds a bare pointer to this control, which must therefore exist for as long as
    // the button can be clicked.
    QObject::connect(AsButton(Widget()), &QPushButton::clicked, [this] {
        if (OnClick) OnClick(this);
    });
}

std::string TButton::Caption() const { return ToStdString(AsButton(Widget())->text()); }
void TButton::SetCaption(std::string_view caption) {
    AsButton(Widget())->setText(ToQString(caption));
}
// Only sets the flag that Default() reports; the Qt button is left as it is.
void TButton::SetDefault(bool on) { default_ = on; }
// Takes the same path as a user's click and so runs OnClick; Qt ignores it on a disabled button.
void TButton::Click() { AsButton(Widget())->click(); }

namespace {
detail::PanelWidget* AsPanel(QWidget* w) { return static_cast<detail::PanelWidget*>(w); }
detail::PanelWidget* NewPanel(TWinControl* parent) {
    return new detail::PanelWidget(parent->Surface());
}
}  // namespace

// Makes the widget first and delegates, because the base needs the same pointer twice: as the
// control's widget and as the surface for its children.
TPanel::TPanel(TWinControl* parent, std::string_view name)
    : TPanel(parent, name, NewPanel(parent)) {}

TPanel::TPanel(TWinControl* parent, std::string_view name, QWidget* widget)
    : TWinControl(parent, name, widget, widget) {}

std::string TPanel::Caption() const { return ToStdString(AsPanel(Widget())->caption); }
// The caption is a plain field, so the repaint has to be requested here. It also replaces an
// accessible name set earlier.
void TPanel::SetCaption(std::string_view caption) {
    AsPanel(Widget())->caption = ToQString(caption);
    Widget()->setAccessibleName(ToQString(caption));
    Widget()->update();
}
TColor TPanel::Color() const {
    const QColor c = AsPanel(Widget())->color;
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}
void TPanel::SetColor(TColor color) {
    AsPanel(Widget())->color = detail::ToQColor(color);
    Widget()->update();
}
void TPanel::SetBevelInner(TBevelCut cut) {
    AsPanel(Widget())->inner = cut;
    Widget()->update();
}
void TPanel::SetBevelOuter(TBevelCut cut) {
    AsPanel(Widget())->outer = cut;
    Widget()->update();
}

namespace {
detail::ImageWidget* AsImage(QWidget* w) { return static_cast<detail::ImageWidget*>(w); }
}  // namespace

TImage::TImage(TWinControl* parent, std::string_view name)
    : TControl(parent, name, new detail::ImageWidget(parent->Surface()), Kind::Graphic) {}

// update() only schedules a paint, so setting picture and stretch together costs one repaint.
void TImage::SetPicture(const TGraphic& graphic) {
    AsImage(Widget())->picture = graphic;
    Widget()->update();
}
void TImage::SetStretch(bool on) {
    AsImage(Widget())->stretch = on;
    Widget()->update();
}

}  // namespace forms
