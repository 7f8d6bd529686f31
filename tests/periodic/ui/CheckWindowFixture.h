#pragma once

#include "controls/NumericEntry.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

/// The program fixture without its main window: a period check or package window opens on its
/// own, shown and active, as the menu would open it.
struct CheckWindowFixture : ProgramFixture {
    explicit CheckWindowFixture(bool withDatabases = true)
        : ProgramFixture(MainWindow::None, withDatabases) {}

    /// Creates the window, shows it and makes it the active window.
    template <typename Window> std::unique_ptr<Window> open() {
        auto window = std::make_unique<Window>(context);
        showActive(window.get());
        return window;
    }
};
