#include "cli/QtRuntime.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace QtRuntime {
namespace {

/// Qt's own notices (a missing runtime folder on a machine without a desktop, font lookups)
/// would break the one-line errors of trelvan-calc; only its serious messages are passed on.
void keepQtNoticesOffStderr(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "trelvan-calc: %s\n", qPrintable(message));
}

} // namespace

void ensure() {
    if (QCoreApplication::instance())
        return;
    qInstallMessageHandler(keepQtNoticesOffStderr);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "trelvan-calc";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> application =
        std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace QtRuntime
