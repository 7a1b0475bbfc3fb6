// The controls that offer choices: a group of options, a frame of controls, one option.
#include "forms/controls.h"

#include <QEvent>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

#include "forms/detail/frame_box.h"
#include "forms/detail/option_button.h"
#include "forms/detail/qt.h"

namespace forms {

using detail::ToQString;
using detail::ToStdString;

namespace {
// Unchecked cast: the widget of a radio group or group box must be a FrameBox, including one
// handed to the group box constructor that takes a widget.
detail::FrameBox* AsFrame(QWidget* w) { return static_cast<detail::FrameBox*>(w); }

// Lists the direct radio button children, each of which must be an OptionButton. Their order is
// the item order, and Qt moves a raised or lowered widget within children(), so options must not
// be restacked.
std::vector<detail::OptionButton*> Options(QWidget* frame) {
    std::vector<detail::OptionButton*> options;
    for (QObject* o : frame->children()) {
        if (auto* b = qobject_cast<QRadioButton*>(o)) {
            options.push_back(static_cast<detail::OptionButton*>(b));
        }
    }
    return options;
}

// One column of equal rows below the empty caption strip.
void ArrangeOptions(detail::FrameBox* frame) {
    const auto options = Options(frame);
    if (options.empty()) return;
    const int n = static_cast<int>(options.size());
    const int strip = frame->CaptionStrip();
    // Four pixels stay free at the bottom, and the pixels left over by the division are split
    // above and below. With height 107, strip 13 and four options, room is 90, row 22 and top 13 +
    // 1 = 14, so rows start at 14, 36, 58 and 80. A frame too short gives rows of height 0.
    const int room = std::max(0, frame->height() - strip - 4);
    const int row = room / n;
    const int top = strip + (room - row * n) / 2;
    for (int i = 0; i < n; ++i) {
        options[static_cast<std::size_t>(i)]->setGeometry(8, top + i * row,
                                                          std::max(0, frame->width() - 16), row);
    }
}

// Opaque in its parent's colour, so a group in front hides the controls behind it.
class RadioFrame : public detail::FrameBox {
public:
    explicit RadioFrame(QWidget* parent) : FrameBox(parent) { setAutoFillBackground(true); }

protected:
    void resizeEvent(QResizeEvent* e) override {
        FrameBox::resizeEvent(e);
        ArrangeOptions(this);
    }
    void changeEvent(QEvent* e) override {
        FrameBox::changeEvent(e);
        // Asks for the caption strip again under the new font and lays the rows out from it.
        if (e->type() == QEvent::FontChange) ArrangeOptions(this);
    }
};
}  // namespace

TRadioGroup::TRadioGroup(TWinControl* parent, std::string_view name)
    : TControl(parent, name, new RadioFrame(parent->Surface()), Kind::Windowed) {}

void TRadioGroup::SetItems(std::span<const std::string_view> items) {
    // Deleted at once rather than later, so the old options have left children() before the new
    // ones are arranged and listed.
    for (auto* old : Options(Widget())) delete old;
    // No choice yet, so picking even the first item, index 0, counts as a change in Choose().
    item_index_ = -1;
    int index = 0;
    for (std::string_view text : items) {
        auto* option = new detail::OptionButton(Widget());
        option->setText(ToQString(text));
        // The index is captured by value and stays tied to this option, while ByPointer() is read
        // only when the choice is made.
        option->chosen = [this, option, index] { Choose(index, option->ByPointer()); };
        ++index;
    }
    // Placed before they are shown: an option shown without its bounds would first be measured
    // for its size hint, in a face it is never drawn in.
    ArrangeOptions(AsFrame(Widget()));
    for (auto* option : Options(Widget())) option->show();
}

std::vector<std::string> TRadioGroup::Items() const {
    std::vector<std::string> items;
    for (auto* option : Options(Widget())) items.push_back(ToStdString(option->text()));
    return items;
}

// Choosing the current item again is ignored, so OnClick reports changes only. Both members are
// set before the call, so a handler sees the new choice and how it was made.
void TRadioGroup::Choose(int index, bool by_pointer) {
    if (index == item_index_) return;
    item_index_ = index;
    chosen_by_pointer_ = by_pointer;
    if (OnClick) OnClick(this);
}

// Adds the options rather than the frame; TForm::FirstShow() links them in tab order but passes
// over them when it picks the opening focus.
void TRadioGroup::CollectFocusChain(std::vector<QWidget*>& chain) const {
    for (auto* option : Options(Widget())) chain.push_back(option);
}

QWidget* TRadioGroup::FocusTarget() const { return AsFrame(Widget())->TabStop(); }
void TRadioGroup::NamedBy(QLabel* prompt) { AsFrame(Widget())->prompt = prompt; }

TGroupBox::TGroupBox(TWinControl* parent, std::string_view name)
    : TGroupBox(parent, name, new detail::FrameBox(parent->Surface())) {}

// The frame is both widget and surface, so controls made in the group become its direct children.
TGroupBox::TGroupBox(TWinControl* parent, std::string_view name, QWidget* widget)
    : TWinControl(parent, name, widget, widget) {}

QWidget* TGroupBox::FocusTarget() const { return AsFrame(Widget())->TabStop(); }
void TGroupBox::NamedBy(QLabel* prompt) { AsFrame(Widget())->prompt = prompt; }

namespace {
detail::OptionButton* AsOption(QWidget* w) { return static_cast<detail::OptionButton*>(w); }
}  // namespace

TRadioButton::TRadioButton(TWinControl* parent, std::string_view name)
    : TControl(parent, name, new detail::OptionButton(parent->Surface()), Kind::Windowed) {
    AsOption(Widget())->chosen = [this] {
        if (OnClick) OnClick(this);
    };
}

std::string TRadioButton::Caption() const { return ToStdString(AsOption(Widget())->text()); }
void TRadioButton::SetCaption(std::string_view caption) {
    AsOption(Widget())->setText(ToQString(caption));
}
bool TRadioButton::Checked() const { return AsOption(Widget())->isChecked(); }
void TRadioButton::SetChecked(bool checked) {
    auto* option = AsOption(Widget());
    // A checked radio button among auto-exclusive siblings ignores setChecked(false), hence the
    // separate Uncheck(). Signals are blocked only on this path, so clearing an option is not
    // announced by it.
    if (!checked) {
        QSignalBlocker quiet(option);
        option->Uncheck();
        return;
    }
    option->setChecked(true);
}

}  // namespace forms
