// Entry point of the window and store tests: the program's own application object on the
// offscreen platform, the program's own style (Fusion with its focus mark) and a pinned C
// locale, so separators and sizes never surprise a test.
#include "controls/FocusMarkStyle.h"
#include "controls/MessageRecorder.h"
#include "controls/TrelvanApplication.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QLocale::setDefault(QLocale::c());
    TrelvanApplication app(argc, argv);
    QApplication::setStyle(new FocusMarkStyle);
    ::testing::InitGoogleTest(&argc, argv);
    // A message box the test did not say it expects is a fault of the program under test.
    MessageRecorder::setUnexpectedMessageHandler([](const RecordedMessage& message) {
        ADD_FAILURE() << "unexpected message \"" << message.title.toStdString()
                      << "\": " << message.text.toStdString()
                      << " (a test that expects messages says so with expectMessages())";
    });
    return RUN_ALL_TESTS();
}
