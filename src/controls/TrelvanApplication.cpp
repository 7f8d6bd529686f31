#include "controls/TrelvanApplication.h"

#include "controls/Messages.h"

#include <exception>

TrelvanApplication::TrelvanApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TrelvanApplication::notify(QObject* receiver, QEvent* event) {
    QString what;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        what = QString::fromLocal8Bit(error.what());
    } catch (...) {
        what = QStringLiteral("an unknown fault");
    }
    Messages::show(activeWindow(), MessageIcon::Error, QString(), failureText(what));
    return false;
}

QString TrelvanApplication::failureText(const QString& what) {
    return QStringLiteral("The last action could not be completed (%1). Nothing else was "
                          "changed; you can go on working.")
        .arg(what);
}
