#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/controls.h"

class QMenuBar;
class QMenu;
class QAction;

namespace forms {

// A menu item: a command, or (with items of its own) a submenu that only opens.
class TMenuItem : public TObject {
public:
    // A top-level item opens `menu`; an item inside a menu is `action` of its parent's menu.
    TMenuItem(std::string_view name, std::string_view caption, QMenu* menu, QAction* action);

    TMenuItem* Add(std::string_view name, std::string_view caption);
    const std::string& Caption() const { return caption_; }
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
    void Click();

    TNotifyEvent OnClick;
    TNotifyEvent* ClickEvent() override { return &OnClick; }

    // For the layer and tests.
    QAction* Action() const { return action_; }

private:
    bool WindowIsOpen() const;  // the window whose menu holds the item

    std::string caption_;
    QMenu* menu_;
    QAction* action_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

class TMainMenu : public TObject {
public:
    TMainMenu(std::string_view name, QMenuBar* bar);

    TMenuItem* Add(std::string_view name, std::string_view caption);
    const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
    // Finds an item anywhere in the tree by name.
    TMenuItem* Find(std::string_view name) const;

    QMenuBar* Bar() const { return bar_; }

private:
    QMenuBar* bar_;
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

}  // namespace forms
