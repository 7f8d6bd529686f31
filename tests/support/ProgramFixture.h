#pragma once

#include "app/MDIForm1.h"
#include "calcstate/SharedCalcState.h"
#include "controls/MessageRecorder.h"
#include "support/TestProgramFolder.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

class QAction;
class QMdiSubWindow;

/// The program's main window in a throw-away program folder, every calculator registered, the
/// start-up notices dealt with, shown and active, and a message recorder: calculators open
/// through their menu commands and are worked by keyboard and mouse as a clerk works them.
struct ProgramFixture : ::testing::Test {
    TestProgramFolder folder;
    SharedCalcState state;
    MessageRecorder messages;
    std::unique_ptr<MDIForm1> window;

    void SetUp() override;

    /// Opens a calculator by its menu command; the window (null when none became active).
    QWidget* open(const char* command);
    QMdiSubWindow* activeFrame() const;
    int openCount() const;
    /// The menu commands of every calculator.
    QList<QAction*> calculatorCommands() const;

    /// Lets closed child windows go, as the event loop does.
    static void settle();
    /// Presses a key the way the keyboard does: to the widget with the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// The object name of the widget with the focus (empty when none).
    static QString focusName();
};
