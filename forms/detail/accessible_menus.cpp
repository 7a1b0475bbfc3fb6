/*
 * Answers accessibility queries about menus by reading the Qt objects afresh on every call; an
 * entry stores nothing but a guarded pointer to its action. MenuInterface picks the adapter for an
 * object, and the adapters reach their neighbours through QAccessible::queryAccessibleInterface
 * rather than building them. The tree runs from a bar to its items, from an item to the drop-down
 * it holds, and from there to that menu's items. The way up mirrors this: OwnerOf leads from an
 * action to the bar or menu that lists it, and a drop-down goes back through its menuAction.
 */
#include "forms/detail/accessible_menus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace forms::detail {

namespace {

// The menus, read as the keys move through them: each item is focusable and says whether it holds
// a menu and whether that menu is open, as the bar's and the menus' own focus events reach it.
QWidget* OwnerOf(const QAction* action) {
    for (QObject* o : action->associatedObjects()) {
        auto* w = qobject_cast<QWidget*>(o);
        // An action may also be associated with other objects, so a match must be a bar or menu
        // that lists it now. When several do, the first one found is the owner.
        if ((qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) &&
            w->actions().contains(action))
            return w;
    }
    return nullptr;
}

// The item highlighted in a bar or menu, which state() reports as the focused one; null for any
// other owner.
QAction* ActiveIn(const QWidget* owner) {
    if (auto* bar = qobject_cast<const QMenuBar*>(owner)) return bar->activeAction();
    if (auto* menu = qobject_cast<const QMenu*>(owner)) return menu->activeAction();
    return nullptr;
}

class MenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuEntry(QAction* action) : action_(action) {}

    // The null test must come first, because OwnerOf dereferences its argument. An entry stops
    // being valid when its action is deleted or leaves its last menu.
    bool isValid() const override { return action_ && OwnerOf(action_); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QWidget* owner = OwnerOf(action_);
        return owner ? owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(OwnerOf(action_));
    }
    // The one possible child is the drop-down itself; the items inside it are that menu's
    // children, not this entry's.
    int childCount() const override { return action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu()
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compared by the underlying object, so it does not matter which interface instance is
        // passed.
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }
    QRect rect() const override {
        QWidget* owner = OwnerOf(action_);
        QRect r;
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) r = bar->actionGeometry(action_);
        if (auto* menu = qobject_cast<QMenu*>(owner)) r = menu->actionGeometry(action_);
        // actionGeometry is relative to the owner, while screen readers expect screen coordinates:
        // an item at (40, 0) in a bar whose corner is at (100, 200) is reported at (140, 200).
        // Without an owner the rectangle stays empty.
        return owner ? r.translated(owner->mapToGlobal(QPoint(0, 0))) : r;
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        QString name = action_->text();
        // The mnemonic marker is not part of the spoken name: "&File" reads as "File".
        name.remove(QLatin1Char('&'));
        return name;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State s;
        QWidget* owner = OwnerOf(action_);
        s.invisible = !owner || !owner->isVisible() || !action_->isVisible();
        s.disabled = !action_->isEnabled();
        s.focusable = !s.invisible && !s.disabled && !action_->isSeparator();
        // Focus here means the highlight in the owner. Testing focusable first keeps hidden,
        // disabled and separator items from being reported as focused.
        s.focused = s.focusable && ActiveIn(owner) == action_;
        if (QMenu* menu = action_->menu()) {
            s.expandable = true;
            s.expanded = menu->isVisible();
            s.collapsed = !s.expanded;
            s.hasPopup = true;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast is needed before the pointer becomes void*: the action base lies at a different
        // address from the first base, and the receiver cannot adjust it.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override {
        if (action_->isSeparator()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    // A name that does not suit the item does nothing: one holding a menu ignores the press
    // action, and a plain one ignores the show-menu action.
    void doAction(const QString& name) override {
        if (!action_->isEnabled()) return;
        if (name == pressAction() && !action_->menu()) {
            action_->trigger();
        } else if (name == showMenuAction() && action_->menu()) {
            QWidget* owner = OwnerOf(action_);
            if (auto* bar = qobject_cast<QMenuBar*>(owner)) bar->setActiveAction(action_);
            if (auto* menu = qobject_cast<QMenu*>(owner)) menu->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action_;
};

// A drop-down named by its title, the caption of the item that opens it; its children are its
// items.
// A menu bar or drop-down: its items are its children, in their order.
class ItemList : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Separators and hidden actions count too, so positions here, in child() and in indexOfChild()
    // agree.
    int childCount() const override { return static_cast<int>(widget()->actions().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto actions = widget()->actions();
        return index >= 0 && index < actions.size()
                   ? QAccessible::queryAccessibleInterface(actions.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A child that is no action casts to null, which is not in the list, so the result is -1.
        return child ? static_cast<int>(
                           widget()->actions().indexOf(qobject_cast<QAction*>(child->object())))
                     : -1;
    }
};

class PopupMenu : public ItemList {
public:
    explicit PopupMenu(QMenu* menu) : ItemList(menu, QAccessible::PopupMenu) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Menu()->title().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // actionAt takes the menu's own coordinates, so the screen point is converted first.
        QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
        return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    // Under the item that opens it, as a pupil meets it.
    QAccessibleInterface* parent() const override {
        if (OwnerOf(Menu()->menuAction()))
            return QAccessible::queryAccessibleInterface(Menu()->menuAction());
        // A menu whose action no bar or menu lists, such as a context menu, keeps the parent its
        // widget gives it.
        return QAccessibleWidget::parent();
    }

private:
    // The cast needs no check, since the constructor accepts nothing but a QMenu.
    QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
};

class MenuBar : public ItemList {
public:
    explicit MenuBar(QMenuBar* bar) : ItemList(bar, QAccessible::MenuBar) {}
};

}  // namespace

QAccessibleInterface* MenuInterface(QObject* object) {
    // The owner test matches isValid(), so an entry is valid when made; an action outside bars and
    // menus falls through to null.
    if (auto* action = qobject_cast<QAction*>(object); action && OwnerOf(action))
        return new MenuEntry(action);
    if (auto* bar = qobject_cast<QMenuBar*>(object)) return new MenuBar(bar);
    if (auto* menu = qobject_cast<QMenu*>(object)) return new PopupMenu(menu);
    return nullptr;
}

}  // namespace forms::detail
