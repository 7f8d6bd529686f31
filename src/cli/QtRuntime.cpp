#include "cli/QtRuntime.h"

#include <QCoreApplication>

#include <cstdio>

namespace QtRuntime {
namespace {

/// Qt's own notices (a missing runtime folder on a machine without a desktop, font lookups)
/// would break the one-line errors of trelvan-calc; only its serious messages are passed on.
void keepQtNoticesOffStderr(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "trelvan-calc: %s\n", qPrintable(message));
}

} // namespace

void quietQtNotices() {
    if (QCoreApplication::instance())
        return;
    qInstallMessageHandler(keepQtNoticesOffStderr);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void ensure() {
    if (QCoreApplication::instance())
        return;
    quietQtNotices();
    static int argc = 1;
    static char name[] = "trelvan-calc";
    static char* argv[] = {name, nullptr};
    // Made once and never destroyed: the process ends with it. Destroying it at exit would run
    // Qt's clean-up routines after the SQL module's own statics have gone.
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    Q_UNUSED(application);
}

} // namespace QtRuntime
