/*
 * Ties a form's own state to a Qt window whose scroll area looks onto the surface the controls sit
 * on. Most setters write straight through to Qt, while the position and opening scroll wait in
 * members until the form is shown. Show() places and fits the window before Qt shows it; the
 * first_shown hook then leads to FirstShow(), which sets tab order, scroll and focus once. Close
 * requests and the default button come back through hooks too. Border style, size and menu belong
 * before the first Show(), which measures them.
 */
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <utility>

#include "forms/detail/contrast.h"
#include "forms/detail/form_window.h"
#include "forms/detail/label_widget.h"
#include "forms/detail/on_screen.h"
#include "forms/detail/option_button.h"
#include "forms/detail/qt.h"
#include "forms/detail/screen_fit.h"
#include "forms/forms.h"
#include "forms/metrics.h"

namespace forms {

// HooksFor() runs before the form's bases and members exist, so the callbacks may only store the
// pointer here; none may run until construction is over.
TForm::TForm(std::string_view name) : TForm(name, new detail::FormWindow(HooksFor(this))) {}

detail::FormHooks TForm::HooksFor(TForm* form) {
    return {
        .first_shown = [form] { form->FirstShow(); },
        .close_requested = [form] { form->CloseRequested(); },
        .press_default =
            [form] {
                TButton* b = form->DefaultButton();
                // False tells the window that nothing was clicked, as when the default button sits
                // on a page that is not showing.
                if (!b || !b->Widget()->isVisible()) return false;
                b->Click();
                return true;
            },
        .focus_chain = [form](std::vector<QWidget*>& chain) { form->CollectFocusChain(chain); },
    };
}

TForm::TForm(std::string_view name, detail::FormWindow* window)
    : TWinControl(nullptr, name, window, window->surface), window_(window) {
    // The members already hold their defaults; these calls carry them to the widgets.
    SetColor(color_);
    SetFont(TFont{});
}

// The body runs before the members are destroyed, so components_ still holds the controls while
// the Qt widgets go.
TForm::~TForm() {
    // Widgets first: the controls' callbacks must not outlive them.
    delete window_;
}

QWidget* TForm::Window() const { return window_; }

namespace {
// The menu keeps the default font and colours, the menu colour behind black text, whatever the
// window's, so its items fit and read as a menu bar.
void KeepDefaultLook(QMenuBar* bar) {
    bar->setFont(detail::ToQFont(TFont{}));
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, detail::BackgroundOf(clMenu));
    p.setColor(QPalette::Button, detail::BackgroundOf(clMenu));
    const QColor c = detail::TextOf(TFont{}.Color);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    bar->setPalette(p);
}
}  // namespace

TMainMenu* TForm::CreateMenu(std::string_view name) {
    auto* bar = new QMenuBar(window_);
    // Keeps the bar inside the window on every platform, so that its height counts in the client
    // size sums.
    bar->setNativeMenuBar(false);
    KeepDefaultLook(bar);
    window_->SetMenuBar(bar);
    menu_ = Create<TMainMenu>(name, bar);
    return menu_;
}

// Names match exactly and the first match wins: components in order of creation, then the menu's
// items, depth first.
TObject* TForm::FindComponent(std::string_view name) const {
    for (const auto& c : components_) {
        if (c->Name() == name) return c.get();
    }
    return menu_ ? menu_->Find(name) : nullptr;
}

std::string TForm::Caption() const { return detail::ToStdString(window_->windowTitle()); }
void TForm::SetCaption(std::string_view caption) {
    window_->setWindowTitle(detail::ToQString(caption));
}

// Takes the design's frame off the outer size, using the border style set so far, so
// SetBorderStyle() comes first. A sizeable 640 x 480 gives 640 - 8 = 632 by 480 - 19 - 8 = 453; a
// dialog gives 634 by 455.
void TForm::SetBounds(int left, int top, int width, int height) {
    const int border =
        border_ == TBorderStyle::bsDialog ? metrics::kDialogBorder : metrics::kSizeableBorder;
    outer_left_ = left;
    outer_top_ = top;
    window_->resize(width - 2 * border, height - metrics::kCaptionHeight - 2 * border);
    window_->move(left, top);
}

void TForm::SetClientSize(int width, int height) {
    // The menu bar lies inside the Qt window, so its height is added here and taken off again in
    // ClientHeight().
    window_->resize(width, height + window_->MenuBarHeight());
}

int TForm::ClientWidth() const { return window_->width(); }
int TForm::ClientHeight() const { return window_->height() - window_->MenuBarHeight(); }

void TForm::SetColor(TColor color) {
    color_ = color;
    // The viewport shows wherever the surface does not reach, so it needs the colour as much as
    // the surface does.
    for (QWidget* w : {static_cast<QWidget*>(window_), window_->scroll->viewport(),
                       static_cast<QWidget*>(window_->surface)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, detail::BackgroundOf(color));
        w->setPalette(p);
    }
}

void TForm::SetFont(const TFont& font) {
    window_->setFont(detail::ToQFont(font));
    QPalette p = window_->palette();
    const QColor c = detail::TextOf(font.Color);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    window_->setPalette(p);
    // The bar is a child of the window and would otherwise be open to the font and palette just
    // set.
    if (window_->menu_bar) KeepDefaultLook(window_->menu_bar);
}

void TForm::SetBorderStyle(TBorderStyle style) {
    border_ = style;
    if (style == TBorderStyle::bsDialog) {
        // CustomizeWindowHint drops the default decorations, leaving the title and close button.
        // Qt hides a window whose flags change, so the style is set before Show().
        window_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint);
    }
}

void TForm::SetPosition(TPosition position) { position_ = position; }

// Before the first showing the values are only kept, since the scroll bars have no proper range
// yet; FirstShow() applies them. Later calls act at once, and the bars clamp them.
void TForm::SetScrollPosition(int horizontal, int vertical) {
    initial_horz_ = horizontal;
    initial_vert_ = vertical;
    if (shown_once_) {
        window_->scroll->horizontalScrollBar()->setValue(horizontal);
        window_->scroll->verticalScrollBar()->setValue(vertical);
    }
}

int TForm::HorzScrollPosition() const { return window_->scroll->horizontalScrollBar()->value(); }
int TForm::VertScrollPosition() const { return window_->scroll->verticalScrollBar()->value(); }

void TForm::HoldingView(const std::function<void()>& move) {
    QScrollBar* across = window_->scroll->horizontalScrollBar();
    QScrollBar* down = window_->scroll->verticalScrollBar();
    const int left = across->value(), top = down->value();
    // The previous flag is put back afterwards, so a nested call does not release the hold of the
    // one around it.
    const bool outer = std::exchange(window_->hold_view, true);
    move();
    window_->hold_view = outer;
    across->setValue(left);
    down->setValue(top);
}

bool TForm::ReturnFocusTakenBy(const TControl& into) {
    QWidget* before = window_->FocusBeforePress();
    // Focus goes back only if `into` has it now and the earlier widget is neither `into` nor
    // inside it, and is still visible, enabled and focusable.
    if (!before || !into.Focused() || into.Widget() == before ||
        into.Widget()->isAncestorOf(before) || !before->isVisible() || !before->isEnabled() ||
        before->focusPolicy() == Qt::NoFocus) {
        return false;
    }
    before->setFocus(Qt::OtherFocusReason);
    return true;
}

void TForm::Show() {
    // FirstShow() sets shown_once_, not this method. A form shown again skips this block and keeps
    // its place and size.
    if (!shown_once_) {
        const int border =
            border_ == TBorderStyle::bsDialog ? metrics::kDialogBorder : metrics::kSizeableBorder;
        const QMargins frame(border, metrics::kCaptionHeight + border, border, border);
        detail::FitMenuBar(window_);
        if (position_ == TPosition::poScreenCenter) {
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                // Centred by the frame the window manager draws, as far as it is known.
                const QSize outer = window_->size().grownBy(detail::ManagersFrame(window_, frame));
                const QRect area = screen->availableGeometry();
                // Half the spare room goes on each side, counted from the area's own corner
                // because panels may shift it. In a 1920 x 1080 area at (0, 0), a 648 x 507 frame
                // lands at (636, 286).
                window_->move(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
            }
        }
        // A screen smaller than the design (a projector, a HiDPI factor) still shows the whole
        // window; its scroll bars reach the rest.
        designed_width_ = window_->width();
        designed_height_ = window_->height();
        // May shrink the window, so the designed size is recorded first; FirstShow() compares
        // against it.
        detail::FitToScreen(window_, frame);
    }
    // Any other window stays above the main one under every window manager: transient for the
    // main window itself, not for the program's group, which some managers let fall behind.
    if (owner_) {
        QWidget* main_window = owner_->Window();
        if (main_window->isVisible() && main_window->windowHandle()) {
            // Forces the native window into being; until then windowHandle() may be null.
            window_->winId();
            window_->windowHandle()->setTransientParent(main_window->windowHandle());
        }
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TForm::Close() { window_->close(); }

// The first default button in order of creation wins, hidden or not; the press_default hook checks
// visibility afterwards.
TButton* TForm::DefaultButton() const {
    for (const auto& c : components_) {
        if (auto* b = dynamic_cast<TButton*>(c.get()); b && b->Default()) return b;
    }
    return nullptr;
}

void TForm::CloseRequested() {
    // Ends the event loop with code 0; for any other form nothing more happens here.
    if (is_main_) QCoreApplication::exit(0);
}

void TForm::FirstShow() {
    if (shown_once_) return;
    shown_once_ = true;
    // Comes after Show() has fitted the window, so a dialog is fixed at its fitted size rather
    // than its designed one.
    if (border_ == TBorderStyle::bsDialog) window_->setFixedSize(window_->size());

    detail::PrepareOptions(window_);
    std::vector<QWidget*> chain;
    CollectFocusChain(chain);
    // Links neighbours in sequence: a chain of A, B, C gives (A, B), then (B, C). Each call builds
    // on the one before.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);

    // The extent gives the scroll bars their range, so it precedes the opening values, which would
    // otherwise be clamped to an outdated one.
    window_->UpdateExtent();
    window_->scroll->horizontalScrollBar()->setValue(initial_horz_);
    window_->scroll->verticalScrollBar()->setValue(initial_vert_);

    // The window opens on its first control in tab order other than an option or a link:
    // choosing and moving on are the pupil's steps, and the designs open on a button or the tab
    // row.
    for (QWidget* w : chain) {
        if (dynamic_cast<detail::OptionButton*>(w) || dynamic_cast<detail::LabelWidget*>(w))
            continue;
        // isVisibleTo() leaves out controls on hidden pages without depending on the window itself
        // being on the screen yet.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window_) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            // Follows the opening scroll, so a focused control outside that view can still be
            // brought into it.
            window_->EnsureVisible(w);
            break;
        }
    }
    // True only if the window is smaller than its design in at least one direction, for example
    // 800 designed and 640 fitted.
    if (window_->width() < designed_width_ || window_->height() < designed_height_)
        detail::OpenFitted(window_, QSize(designed_width_, designed_height_),
                           QPoint(initial_horz_, initial_vert_), chain);
}

}  // namespace forms
