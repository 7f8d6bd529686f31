// Trelvan 2023: the desktop program.
#include "app/CalculatorCatalogue.h"
#include "app/MDIForm1.h"
#include "app/Module1.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trelvan 2023");
    QApplication::setOrganizationName("Orvane Computers cc");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    MDIForm1 mainWindow(QCoreApplication::applicationDirPath(), Module1::state());
    registerCalculators(mainWindow);
    if (!mainWindow.start())
        return 0;
    return app.exec();
}
