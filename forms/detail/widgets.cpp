#include "forms/detail/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "forms/detail/qt.h"
#include "forms/forms.h"
#include "forms/metrics.h"

namespace forms::detail {

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
}

void LabelWidget::SetAutoSize(bool on) {
    auto_size_ = on;
    FitToText();
}

void LabelWidget::SetWordWrapOn(bool on) {
    setWordWrap(on);
    FitToText();
}

void LabelWidget::SetCaption(const QString& text) {
    setText(text);
    FitToText();
}

void LabelWidget::FitToText() {
    if (!auto_size_) return;
    if (wordWrap()) {
        resize(width(), std::max(heightForWidth(width()), fontMetrics().height()));
        return;
    }
    // An empty caption keeps the room of one blank, so the label stays a clickable place.
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    resize(fontMetrics().horizontalAdvance(measured), fontMetrics().height());
}

void LabelWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
}

void LabelWidget::mouseDoubleClickEvent(QMouseEvent*) { pressed_ = false; }

void LabelWidget::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->pos());
    pressed_ = false;
    if (click && clicked) clicked();
}

void LabelWidget::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) FitToText();
}

PanelWidget::PanelWidget(QWidget* parent) : QFrame(parent), color(ToQColor(clBtnFace)) {
    setFocusPolicy(Qt::NoFocus);
}

namespace {
void DrawBevel(QPainter& p, QRect& r, TBevelCut cut) {
    if (cut == TBevelCut::bvNone) return;
    const QColor light = ToQColor(clBtnHighlight);
    const QColor dark = ToQColor(clBtnShadow);
    const QColor top_left = cut == TBevelCut::bvRaised ? light : dark;
    const QColor bottom_right = cut == TBevelCut::bvRaised ? dark : light;
    p.setPen(top_left);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottom_right);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
}
}  // namespace

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color);
    QRect r = rect();
    DrawBevel(p, r, outer);
    DrawBevel(p, r, inner);
    if (!caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, caption);
    }
}

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ImageWidget::paintEvent(QPaintEvent*) {
    if (picture.isNull()) return;
    QPainter p(this);
    if (stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), picture);
    } else {
        p.drawImage(QPoint(0, 0), picture);
    }
}

FrameBox::FrameBox(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
}

int FrameBox::CaptionStrip() const { return fontMetrics().height(); }

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int y = CaptionStrip() / 2;
    const QRect r(0, y, width() - 2, height() - y - 2);
    p.setPen(ToQColor(clBtnShadow));
    p.drawRect(r);
    p.setPen(ToQColor(clBtnHighlight));
    p.drawRect(r.translated(1, 1));
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on && chosen) chosen();
    });
}

void OptionButton::MarkChosen(bool is_chosen) {
    setFocusPolicy(is_chosen ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionButton::Uncheck() {
    // Qt keeps the checked button of an exclusive set checked; only code may clear it.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
    MarkChosen(false);
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void OptionButton::keyPressEvent(QKeyEvent* e) {
    int step = 0;
    switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        default:
            QRadioButton::keyPressEvent(e);
            return;
    }
    std::vector<OptionButton*> options;
    for (QObject* o : parentWidget()->children()) {
        if (auto* b = qobject_cast<QRadioButton*>(o); b && !b->isHidden())
            options.push_back(static_cast<OptionButton*>(b));
    }
    const auto it = std::find(options.begin(), options.end(), this);
    if (options.size() < 2 || it == options.end()) return;
    const auto n = static_cast<std::ptrdiff_t>(options.size());
    const auto at = ((it - options.begin()) + step + n) % n;
    options[static_cast<std::size_t>(at)]->setFocus(Qt::OtherFocusReason);
}

Surface::Surface(QWidget* parent) : QWidget(parent) {}

QSize Surface::Extent() const {
    QSize extent(1, 1);
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isHidden()) continue;
        const QRect g = w->geometry();
        extent = extent.expandedTo(QSize(g.x() + g.width(), g.y() + g.height()));
    }
    return extent;
}

void Surface::childEvent(QChildEvent* e) {
    QWidget::childEvent(e);
    if (e->added() && e->child()->isWidgetType()) e->child()->installEventFilter(this);
    if ((e->added() || e->removed()) && extent_changed) extent_changed();
}

bool Surface::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (extent_changed) extent_changed();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, e);
}

namespace {
// Scrolls only as the form asks: no keys of its own, and no extra scrolling on Tab.
class ScrollView : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
};
}  // namespace

FormWindow::FormWindow(TForm* form) : QWidget(nullptr), form_(form) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scroll = new ScrollView(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) {
        bar->setSingleStep(metrics::kScrollIncrement);
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    scroll->viewport()->setAutoFillBackground(true);
    surface = new Surface(nullptr);
    surface->setAutoFillBackground(true);
    surface->setFocusPolicy(Qt::NoFocus);
    surface->extent_changed = [this] { UpdateExtent(); };
    scroll->setWidget(surface);
    layout->addWidget(scroll);
    focus_changed_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { EnsureVisible(now); });
}

// ~QWidget moves the focus off the dying children, and ~QObject would drop the connection only
// after that: without this, the handler would run on a window already half destroyed.
FormWindow::~FormWindow() { disconnect(focus_changed_); }

void FormWindow::SetMenuBar(QMenuBar* bar) {
    menu_bar = bar;
    bar->setFixedHeight(metrics::kMenuBarHeight);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
}

void FormWindow::UpdateExtent() {
    const QSize extent = surface->Extent();
    if (extent != surface->size()) surface->resize(extent);
    UpdateScrollBars();
}

// Decided here rather than left to the scroll area, which settles its bars only in later
// events: a view placed before then would be measured without them.
void FormWindow::UpdateScrollBars() {
    const QSize extent = surface->size();
    const QSize client = scroll->size();
    const int bar = metrics::kScrollBarWidth;
    bool across = extent.width() > client.width();
    bool down = extent.height() > client.height();
    // A bar on one axis takes room the other axis may then lack.
    down = down || (across && extent.height() > client.height() - bar);
    across = across || (down && extent.width() > client.width() - bar);
    scroll->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void FormWindow::EnsureVisible(QWidget* w) {
    if (!w || w == surface || !surface->isAncestorOf(w)) return;
    const QRect r(w->mapTo(surface, QPoint(0, 0)), w->size());
    const QSize view = scroll->viewport()->size();
    // The least move that shows the whole control; one too large is aligned with the start.
    auto bring = [](QScrollBar* bar, int start, int length, int visible) {
        const int pos = bar->value();
        if (length > visible || start < pos)
            bar->setValue(start);
        else if (start + length > pos + visible)
            bar->setValue(start + length - visible);
    };
    bring(scroll->horizontalScrollBar(), r.x(), r.width(), view.width());
    bring(scroll->verticalScrollBar(), r.y(), r.height(), view.height());
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    UpdateScrollBars();
}

void FormWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) form_->FirstShow();
}

void FormWindow::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    form_->CloseRequested();
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (TButton* b = form_->DefaultButton(); b && b->Widget()->isVisible()) {
            b->Click();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

namespace {
// Screen readers learn what the painted controls are.
QAccessibleInterface* PaintedControls(const QString&, QObject* object) {
    if (auto* panel = dynamic_cast<PanelWidget*>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    if (auto* image = dynamic_cast<ImageWidget*>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    return nullptr;
}
}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(PaintedControls);
}

}  // namespace forms::detail
