// What screen readers learn of the layer's widgets: windows as frames and dialogs, children in the
// order a sighted pupil reads them, option groups as lists named by their prompts, links, and
// controls hidden behind others reported as not showing.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

#include <vector>

#include "forms/detail/accessibility.h"
#include "forms/detail/accessible_menus.h"
#include "forms/detail/form_window.h"
#include "forms/detail/frame_box.h"
#include "forms/detail/image_widget.h"
#include "forms/detail/label_widget.h"
#include "forms/detail/on_screen.h"
#include "forms/detail/option_button.h"
#include "forms/detail/pages_widget.h"
#include "forms/detail/panel_widget.h"
#include "forms/detail/surface.h"

namespace forms::detail {

namespace {

std::vector<QWidget*> ChildrenOnScreen(const QWidget* w) {
    std::vector<QWidget*> children;
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && !c->isWindow() && !qobject_cast<QMenu*>(c) && !dynamic_cast<FocusRing*>(c))
            children.push_back(c);
    }
    SortOnScreen(children);
    return children;
}

// A widget whose children are listed top to bottom, left to right, and which reports itself
// not showing while others in front hide it.
class OnScreen : public QAccessibleWidget {
public:
    OnScreen(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return static_cast<int>(ChildrenOnScreen(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const auto children = ChildrenOnScreen(widget());
        if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        const auto children = ChildrenOnScreen(widget());
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i] == child->object()) return static_cast<int>(i);
        }
        return -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!s.invisible && IsCovered(widget())) s.invisible = true;
        return s;
    }
};

bool IsDialog(const QWidget* w) { return w && w->windowType() == Qt::Dialog; }

// The texts of a dialog's labels in reading order.
QString LabelTexts(const QWidget* w) {
    QStringList texts;
    for (QWidget* c : ChildrenOnScreen(w)) {
        if (c->isHidden()) continue;
        if (auto* label = dynamic_cast<LabelWidget*>(c)) {
            if (!label->text().isEmpty()) texts << label->text();
        } else {
            const QString inner = LabelTexts(c);
            if (!inner.isEmpty()) texts << inner;
        }
    }
    return texts.join(QLatin1Char(' '));
}

class Window : public OnScreen {
public:
    explicit Window(QWidget* w) : OnScreen(w, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return IsDialog(widget()) ? QAccessible::Dialog : QAccessible::Window;
    }
    // A screen reader reads a dialog's description as it opens; it would pass over its short
    // loose labels ("Тест", "1.0").
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && IsDialog(widget()) &&
            widget()->accessibleDescription().isEmpty())
            return LabelTexts(widget());
        return OnScreen::text(t);
    }
};

// A question's options: named by its prompt label, which is also its label relation (Qt's
// buddy). A list rather than a panel: Orca 48 says a panel's name again before each of its
// options, on entering it and on every move among them (the toolkit tells no option's group);
// of a list it says the prompt once, as Orca 43 does.
class Group : public OnScreen {
public:
    explicit Group(FrameBox* frame) : OnScreen(frame, QAccessible::List) {}
    QString text(QAccessible::Text t) const override {
        auto* frame = static_cast<FrameBox*>(widget());
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && frame->prompt)
            return frame->prompt->text();
        return OnScreen::text(t);
    }
};

class Option : public QAccessibleWidget {
public:
    explicit Option(OptionButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        if (!s.invisible && Button()->isVisible() && IsCovered(Button()->parentWidget()))
            s.invisible = true;
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    OptionButton* Button() const { return static_cast<OptionButton*>(widget()); }
};

// Plain text, or a link once the label is a tab stop.
class Label : public QAccessibleWidget {
public:
    explicit Label(LabelWidget* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return Widget()->IsLink() ? QAccessible::Link : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return CarriedByNeighbour() ? QString() : Widget()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = !Widget()->IsLink();
        return s;
    }
    // A dialog's labels are read as its description, so they label it rather than stand loose,
    // which would have a screen reader read them a second time.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        QWidget* window = widget()->window();
        if (IsDialog(window) && (match & QAccessible::Label) && !Widget()->buddy())
            found.append({QAccessible::queryAccessibleInterface(window), QAccessible::Label});
        return found;
    }
    QStringList actionNames() const override {
        if (!Widget()->IsLink()) return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && Widget()->IsLink() && Widget()->clicked)
            Widget()->clicked();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    LabelWidget* Widget() const { return static_cast<LabelWidget*>(widget()); }

    // A verdict on the line of its count is heard in the count's name; said again under its own,
    // a screen reader's review of the window would read it twice.
    bool CarriedByNeighbour() const {
        const QString shown = Widget()->text();
        if (shown.trimmed().isEmpty()) return false;
        const QRect row = Widget()->geometry();
        for (QObject* o : Widget()->parentWidget()->children()) {
            auto* other = dynamic_cast<LabelWidget*>(o);
            if (!other || other == Widget() || other->isHidden()) continue;
            const QString name = other->accessibleName();
            const QRect g = other->geometry();
            const bool same_line = g.top() <= row.bottom() && row.top() <= g.bottom();
            if (same_line && name != other->text() && name.endsWith(shown)) return true;
        }
        return false;
    }
};

// One tab of the row, as the toolkit's own tab is, but counted among the tabs alone.
class TabItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabItem(TabRow* row, int index) : row_(row), index_(index) {}

    bool isValid() const override { return row_ && index_ < row_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return row_ ? row_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(row_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) {
            const QString name = row_->accessibleTabName(index_);
            return name.isEmpty() ? row_->tabText(index_) : name;
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = row_->tabRect(index_);
        return QRect(row_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    // The row's state, the current tab being its focus, as the toolkit's tabs have it.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s = parent()->state();
        s.focused = row_->currentIndex() == index_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) row_->setCurrentIndex(index_);
    }

private:
    QPointer<TabRow> row_;
    int index_;
};

// The row of tabs, whose children are its tabs: the toolkit counts its two scroll buttons too,
// hidden or not, and a screen reader asked where it is says "1 of 12" for ten tabs.
class TabList : public QAccessibleWidget
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                public QAccessibleSelectionInterface
#endif
{
public:
    explicit TabList(TabRow* row) : QAccessibleWidget(row, QAccessible::PageTabList) {}
    ~TabList() override {
        for (QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Row()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Row()->count()) return nullptr;
        while (items_.size() <= index)
            items_.push_back(QAccessible::registerAccessibleInterface(
                new TabItem(Row(), static_cast<int>(items_.size()))));
        return QAccessible::accessibleInterface(items_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (qsizetype i = 0; i < items_.size(); ++i) {
            if (QAccessible::accessibleInterface(items_[i]) == child) return static_cast<int>(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = Row()->tabAt(Row()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return child(Row()->currentIndex()); }
    // Named by its current tab, as the toolkit names it.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const int i = Row()->currentIndex();
        const QString name = Row()->accessibleTabName(i);
        return name.isEmpty() ? Row()->tabText(i) : name;
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Where the toolkit offers it, the current tab is the row's selection, as a screen reader
    // looks for it to say the tab rather than the row.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::SelectionInterface)
            return static_cast<QAccessibleSelectionInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int selectedItemCount() const override { return Row()->currentIndex() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedItems() const override {
        QAccessibleInterface* current = child(Row()->currentIndex());
        return current ? QList<QAccessibleInterface*>{current} : QList<QAccessibleInterface*>{};
    }
    bool isSelected(QAccessibleInterface* item) const override {
        return item && item == child(Row()->currentIndex());
    }
    bool select(QAccessibleInterface* item) override {
        const int index = indexOfChild(item);
        if (index < 0) return false;
        Row()->setCurrentIndex(index);
        return true;
    }
    bool unselect(QAccessibleInterface*) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }
#endif

private:
    TabRow* Row() const { return static_cast<TabRow*>(widget()); }
    mutable QList<QAccessible::Id> items_;
};

QAccessibleInterface* LayerInterfaces(const QString&, QObject* object) {
    if (QAccessibleInterface* menu = MenuInterface(object)) return menu;
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* window = dynamic_cast<FormWindow*>(w)) return new Window(window);
    if (auto* frame = dynamic_cast<FrameBox*>(w)) return new Group(frame);
    if (auto* option = dynamic_cast<OptionButton*>(w)) return new Option(option);
    if (auto* label = dynamic_cast<LabelWidget*>(w)) return new Label(label);
    if (auto* row = dynamic_cast<TabRow*>(w)) return new TabList(row);
    if (dynamic_cast<PanelWidget*>(w)) return new OnScreen(w, QAccessible::Pane);
    if (dynamic_cast<ImageWidget*>(w)) return new QAccessibleWidget(w, QAccessible::Graphic);
    if (dynamic_cast<FocusRing*>(w)) return new QAccessibleWidget(w, QAccessible::NoRole);
    // The window's surface, the pages, the page control and the stack that holds its pages:
    // containers read in screen order, which a screen reader passes over unnamed.
    if (dynamic_cast<Surface*>(w) || dynamic_cast<PageWidget*>(w) || qobject_cast<QTabWidget*>(w) ||
        (qobject_cast<QStackedWidget*>(w) && qobject_cast<QTabWidget*>(w->parentWidget())))
        return new OnScreen(w, QAccessible::Client);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(LayerInterfaces);
}

}  // namespace forms::detail
