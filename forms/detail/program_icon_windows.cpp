#include "forms/detail/program_icon.h"

#include <QImage>
#include <QPixmap>

#include <windows.h>

namespace forms::detail {

// The executable's own icon, the one Explorer and the Start menu show: a window given none would
// keep the toolkit's class icon only where the toolkit finds it, and the title bar is set anew by
// every window icon the application sets.
QIcon InstalledIcon() {
    QIcon icon;
    const HINSTANCE self = GetModuleHandleW(nullptr);
    for (int size : {16, 20, 24, 32, 40, 48, 64}) {
        const auto h = static_cast<HICON>(
            LoadImageW(self, L"IDI_ICON1", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        if (!h) continue;
        const QImage image = QImage::fromHICON(h);
        DestroyIcon(h);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace forms::detail
