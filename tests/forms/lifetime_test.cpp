// Construction and destruction orders that are only wrong under the sanitizers' eyes: these pass
// in any build, and end the process in scripts/sanitize's if a control is used half made or half
// destroyed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstddef>
#include <memory>
#include <string>

#include "forms/dialogs.h"
#include "forms/forms.h"
#include "support/ui.h"

namespace forms {
namespace {

using namespace testing_ui;

TEST(Lifetime, PagesJoinTheirControlOnceWhole) {
    TForm form("Form1");
    auto* pages = form.Create<TPageControl>(&form, "PageControl1");
    TTabSheet* made[3];
    for (int k = 0; k < 3; ++k) {
        made[k] = form.Create<TTabSheet>(pages, "TabSheet" + std::to_string(k + 1));
        made[k]->SetCaption(std::to_string(k + 1) + " вопрос");
    }
    auto* tabs = static_cast<QTabWidget*>(pages->Widget());
    ASSERT_EQ(pages->Pages().size(), 3u);
    ASSERT_EQ(tabs->count(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(pages->Pages()[static_cast<std::size_t>(k)], made[k]);
        EXPECT_EQ(tabs->widget(k), made[k]->Widget());
        EXPECT_EQ(made[k]->Caption(), std::to_string(k + 1) + " вопрос");
    }
    pages->SetActivePage(made[2]);
    EXPECT_EQ(pages->ActivePage(), made[2]);
}

// As when the main window closes over an open About box: the box goes with the focus inside it,
// on a button, or on a label that takes the focus (a link), whose focus mark then hides.
TEST(Lifetime, AWindowIsDestroyedWithTheFocusInside) {
    for (const bool on_label : {false, true}) {
        SCOPED_TRACE(on_label ? "focus on a label" : "focus on a button");
        TForm main("Form1");
        ShowAndActivate(main);
        auto box = std::make_unique<TForm>("AboutBox");
        QWidget* focused = nullptr;
        if (on_label) {
            auto* link = box->Create<TLabel>(box.get(), "Label1");
            link->SetCaption("Следующий вопрос");
            focused = link->Widget();
            focused->setFocusPolicy(Qt::StrongFocus);
        } else {
            auto* ok = box->Create<TButton>(box.get(), "OKButton");
            ok->SetBounds(8, 8, 75, 25);
            focused = ok->Widget();
        }
        ShowAndActivate(*box);
        focused->setFocus();
        ASSERT_EQ(FocusWidget(), focused);

        box.reset();
        QWidget* now = FocusWidget();
        EXPECT_TRUE(now == nullptr || now->window() == main.Window());
    }
}

// Each opening of a message box keeps none of its images: the style's images of its button were
// kept, 7.5 KB an opening here, up to the image cache's limit. (The cache's names for them, some
// 0.6 KB an opening, go with its next flush, 30 s on.)
TEST(Lifetime, AMessageBoxKeepsNothingOnceClosed) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the heap is counted by glibc's own allocator";
#else
    const auto open_and_close = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                (void)box->grab();  // drawn as on screen
                box->close();
            }
        });
        MessageDlg("Будьте внимательны", TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, 0);
    };
    for (int i = 0; i < 10; ++i) open_and_close();
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 100; ++i) open_and_close();
    const std::size_t after = mallinfo2().uordblks;
    EXPECT_LT(after > before ? after - before : 0, 200u * 1024) << "kept by 100 openings";
#endif
}

}  // namespace
}  // namespace forms
