#include "forms/menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "forms/detail/menu_news.h"
#include "forms/detail/qt.h"

namespace forms {

using detail::ToQString;

TMenuItem::TMenuItem(std::string_view name, std::string_view caption, QMenu* menu, QAction* action)
    : TObject(name), caption_(caption), menu_(menu), action_(action) {
    action_->setObjectName(ToQString(name));
    // A command runs once its menu has closed and handed the focus back, as the menu commands
    // of the platform do, so that a window it opens takes the focus last. By then the window
    // may have closed, or a message box opened that blocks it, and the command is dropped, as
    // a blocked window takes none.
    if (!menu_)
        QObject::connect(
            action_, &QAction::triggered, action_,
            [this] {
                if (WindowIsOpen() && !QApplication::activeModalWidget()) Click();
            },
            Qt::QueuedConnection);
}

TMenuItem* TMenuItem::Add(std::string_view name, std::string_view caption) {
    if (!menu_) {
        // The first item of its own makes this one a submenu, which only opens.
        menu_ = new QMenu(qobject_cast<QWidget*>(action_->parent()));
        menu_->setTitle(action_->text());
        action_->setMenu(menu_);
        QObject::connect(menu_, &QMenu::aboutToHide, &detail::TellHighlightedMenuItemLater);
    }
    QAction* action = menu_->addAction(ToQString(caption));
    items_.push_back(std::make_unique<TMenuItem>(name, caption, nullptr, action));
    return items_.back().get();
}

bool TMenuItem::WindowIsOpen() const {
    auto* w = qobject_cast<QWidget*>(action_->parent());
    while (w && w->windowType() == Qt::Popup) w = w->parentWidget();
    return !w || w->window()->isVisible();
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

TMainMenu::TMainMenu(std::string_view name, QMenuBar* bar) : TObject(name), bar_(bar) {}

TMenuItem* TMainMenu::Add(std::string_view name, std::string_view caption) {
    QMenu* menu = bar_->addMenu(ToQString(caption));
    items_.push_back(std::make_unique<TMenuItem>(name, caption, menu, menu->menuAction()));
    return items_.back().get();
}

namespace {
// Searches depth first, testing an item before its children, so the first match in that order wins
// when names repeat.
TMenuItem* FindIn(const std::vector<std::unique_ptr<TMenuItem>>& items, std::string_view name) {
    for (const auto& item : items) {
        if (item->Name() == name) return item.get();
        if (TMenuItem* found = FindIn(item->Items(), name)) return found;
    }
    return nullptr;
}
}  // namespace

TMenuItem* TMainMenu::Find(std::string_view name) const { return FindIn(items_, name); }

}  // namespace forms
