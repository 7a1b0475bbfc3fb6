#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/forms.h"
#include "screens/design.h"

// Building a window from the shared design rows.
namespace screens {

inline void ApplyWindow(forms::TForm& form, const Window& w) {
    form.SetCaption(w.caption);
    form.SetColor(w.color);
    form.SetFont(w.font);
    form.SetBounds(w.bounds.Left, w.bounds.Top, w.bounds.Width, w.bounds.Height);
    form.SetScrollPosition(w.scroll_left, w.scroll_top);
}

// Hides an answered question's options. Where they hold the focus, `move_on` first sends it where
// the pupil goes next: hiding it would leave the focus on nothing a screen reader can name.
template <class MoveOn>
void HideAnswered(forms::TControl& options, MoveOn move_on) {
    if (options.Focused()) move_on();
    options.SetVisible(false);
}

inline void BuildMenu(forms::TForm& form, std::string_view menu_name,
                      std::span<const MenuRow> rows) {
    forms::TMainMenu* menu = form.CreateMenu(menu_name);
    for (const MenuRow& row : rows) {
        if (row.parent.empty())
            menu->Add(row.name, row.caption);
        else
            menu->Find(row.parent)->Add(row.name, row.caption);
    }
}

// Binds each handler to the click of the control or menu item it names.
template <class Form>
void BindHandlers(Form& form, std::span<const Handler<Form>> handlers) {
    for (const Handler<Form>& h : handlers) {
        forms::TObject* target = form.FindComponent(h.name);
        forms::TNotifyEvent* click = target ? target->ClickEvent() : nullptr;
        if (!click) throw std::logic_error("no click event to bind on " + std::string(h.name));
        // Not in HandlersFit: a member pointer's comparison is no constant expression under
        // GCC's undefined-behaviour sanitizer.
        if (!h.click) throw std::logic_error("no handler given for " + std::string(h.name));
        *click = forms::Bind(&form, h.click);
    }
}

}  // namespace screens
