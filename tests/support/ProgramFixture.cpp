#include "support/ProgramFixture.h"

#include "app/CalculatorCatalogue.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QTest>

void ProgramFixture::SetUp() {
    QSettings ini(folder.file("Trelvan2023.ini"), QSettings::IniFormat);
    ini.setValue("Startup/ViewAbout", false);
    ini.setValue("Startup/VAR1", 120);
    ini.sync();
    window = std::make_unique<MDIForm1>(folder.path(), state);
    registerCalculators(*window);
    ASSERT_TRUE(window->start());
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

QWidget* ProgramFixture::open(const char* command) {
    auto* action = window->findChild<QAction*>(command);
    if (!action)
        return nullptr;
    action->trigger();
    QMdiSubWindow* active = activeFrame();
    return active ? active->widget() : nullptr;
}

QMdiSubWindow* ProgramFixture::activeFrame() const {
    return window->mdiArea()->activeSubWindow();
}

int ProgramFixture::openCount() const {
    return int(window->mdiArea()->subWindowList().size());
}

QList<QAction*> ProgramFixture::calculatorCommands() const {
    QList<QAction*> commands;
    for (const char* menu :
         {"mnuTrelv", "mnuFTax", "mnuTaxCalc", "mnuCarCalcs", "mnuBusinessCalcs"})
        for (QAction* a : window->findChild<QMenu*>(menu)->actions())
            if (!a->isSeparator() && a->isEnabled())
                commands << a;
    commands << window->findChild<QAction*>("ZovorAzi");
    return commands;
}

void ProgramFixture::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void ProgramFixture::press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

QString ProgramFixture::focusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}
