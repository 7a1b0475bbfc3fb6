#pragma once

#include <string_view>

namespace forms {

enum class TMsgDlgType { mtInformation };
enum class TMsgDlgBtn { mbOK };
enum TModalResult { mrNone = 0, mrOk = 1 };

// Modal information boxes; the rest of the program takes no input until they are dismissed.
int MessageDlg(std::string_view message, TMsgDlgType type, TMsgDlgBtn buttons, int help_context);
// The box's top-left corner stands at screen point (x, y).
int MessageDlgPos(std::string_view message, TMsgDlgType type, TMsgDlgBtn buttons, int help_context,
                  int x, int y);

}  // namespace forms
