#include "vehicle/ui/VehicleWindowFixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

VehicleWindowFixture::VehicleWindowFixture()
    : ProgramFixture(MainWindow::None), area(std::make_unique<QMdiArea>()) {
    area->resize(1400, 1000);
    area->show();
}

VehicleWindowFixture::~VehicleWindowFixture() {
    closePreview();
    for (QMdiSubWindow* sub : area->subWindowList())
        delete sub;
}

void VehicleWindowFixture::show(QWidget* window) {
    QMdiSubWindow* sub = area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    sub->show();
    area->setActiveSubWindow(sub);
    QApplication::setActiveWindow(area.get());
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(area.get());
}

bool VehicleWindowFixture::closeFrame(QWidget* window) {
    return window->parentWidget()->close();
}
