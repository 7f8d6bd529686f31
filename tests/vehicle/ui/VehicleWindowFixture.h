#pragma once

#include "support/ProgramFixture.h"

#include <memory>

class QMdiArea;

/// The program fixture without its main window: the vehicle windows open in an MDI area of
/// their own, as the menu opens them in the main window's.
struct VehicleWindowFixture : ProgramFixture {
    VehicleWindowFixture();
    ~VehicleWindowFixture() override;

    std::unique_ptr<QMdiArea> area;

    /// Creates the window in an MDI frame, shows it and makes it active.
    template <typename Window> Window* open() {
        auto* window = new Window(context);
        show(window);
        return window;
    }
    void show(QWidget* window);
    /// Closes the window's frame as its title-bar box does; true when it closed.
    static bool closeFrame(QWidget* window);
};
