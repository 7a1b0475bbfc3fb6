#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "forms/detail/contrast.h"
#include "forms/forms.h"

int main(int argc, char** argv) {
    // Headless by default, on a screen that holds every designed window; a developer may still
    // pick another platform for a look, and a test its own screen.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUIZ_TEST_SCREENS "/1280x1024.json");
    testing::InitGoogleTest(&argc, argv);
    forms::Application->Initialize("quiz-tests");
    // The designed look, whatever the desktop the tests run on asks for; a test picks the other.
    forms::detail::UseLook(std::nullopt);
    return RUN_ALL_TESTS();
}
