#pragma once

#include <QMessageBox>
#include <QPointer>

/// A message box that stands centred over the window it speaks for: the calculator's child
/// window when a calculator asks (not the middle of the main window, which may be far from the
/// calculator), else the asking window itself, and always whole on its screen.
class AnchoredMessageBox : public QMessageBox {
    Q_OBJECT
public:
    AnchoredMessageBox(Icon icon, const QString& title, const QString& text,
                       StandardButtons buttons, QWidget* asking);

    /// The window a box asked for by `asking` stands over: its child window of the main window
    /// where it lies in one, else its own window (null for none).
    static QWidget* anchorOf(QWidget* asking);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> m_anchor;
};
