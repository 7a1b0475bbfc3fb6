#pragma once

#include <span>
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

template <class Form>
void BuildMenu(Form& form, std::string_view menu_name, std::span<const MenuRow<Form>> rows) {
    forms::TMainMenu* menu = form.CreateMenu(menu_name);
    for (const MenuRow<Form>& row : rows) {
        forms::TMenuItem* item = row.parent.empty()
                                     ? menu->Add(row.name, row.caption)
                                     : menu->Find(row.parent)->Add(row.name, row.caption);
        if (row.click) item->OnClick = forms::Bind(&form, row.click);
    }
}

}  // namespace screens
