// What screen readers learn of the layer's widgets: windows as frames and dialogs, children in the
// order a sighted pupil reads them, option groups as lists named by their prompts, links, and
// controls hidden behind others reported as not showing.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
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
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Widget()->text();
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
};

QAccessibleInterface* LayerInterfaces(const QString&, QObject* object) {
    if (QAccessibleInterface* menu = MenuInterface(object)) return menu;
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* window = dynamic_cast<FormWindow*>(w)) return new Window(window);
    if (auto* frame = dynamic_cast<FrameBox*>(w)) return new Group(frame);
    if (auto* option = dynamic_cast<OptionButton*>(w)) return new Option(option);
    if (auto* label = dynamic_cast<LabelWidget*>(w)) return new Label(label);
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
