#include "forms/detail/start_failure.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace forms::detail {

// A Windows program has no console: a line on standard error reaches a terminal it was started
// from (or Wine's) and no one else. A fatal line is shown in a box of the system's, which
// needs no toolkit and so works when the toolkit is what failed.
void SayAtStart(std::string_view line, bool fatal) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    std::fflush(stderr);
    if (!fatal) return;
    const int n = MultiByteToWideChar(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0);
    std::wstring text(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, line.data(), int(line.size()), text.data(), n);
    std::wstring program = text.substr(0, text.find(L':'));
    MessageBoxW(nullptr, text.c_str(), program.c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace forms::detail
