#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

/// Makes Return and Enter press a calculator window's default button ("&Calculate"), as they
/// do in a dialog: a child window of the main window is no dialog, so the toolkit does not do
/// it by itself. A push button that has the focus takes the key for itself, and a key that a
/// field has already used (a refused date) presses nothing.
class DefaultButton : public QObject {
    Q_OBJECT
public:
    /// Installs the behaviour on `window`; it lives as long as the window.
    static void install(QWidget* window, QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DefaultButton(QWidget* window, QPushButton* button);

    QPointer<QPushButton> m_button;
};
