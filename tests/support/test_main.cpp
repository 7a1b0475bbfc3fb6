#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "forms/forms.h"

int main(int argc, char** argv) {
    // Headless by default; a developer may still pick another platform for a look.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    testing::InitGoogleTest(&argc, argv);
    forms::Application->Initialize("quiz-tests");
    return RUN_ALL_TESTS();
}
