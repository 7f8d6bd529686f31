#pragma once

#include <QApplication>

/// The program's application object. An exception that escapes an event handler (a print that
/// failed in a way nobody foresaw, say) never ends the program: it is caught where Qt delivers
/// the event, told to the user in a message, and the program goes on with its next event.
class TrelvanApplication : public QApplication {
    Q_OBJECT
public:
    TrelvanApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    /// The text of the message for a failure that escaped an event handler.
    static QString failureText(const QString& what);
};
