// The yardstick of the program's start-up: a bare Qt main window with a menu bar, shown
// maximised, in the same style as the program. Started with --startup-check it reports, as the
// program does, the time from process start to its first turn of the event loop, and ends.
// scripts/bench startup runs the two side by side.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.showMaximized();

    if (QCoreApplication::arguments().contains(QStringLiteral("--startup-check"))) {
        QTimer::singleShot(0, &app, [&] {
            std::printf("startup_ms %.1f\n", sinceStart.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return app.exec();
}
