#pragma once

#include <QFrame>
#include <QPointer>
#include <QPushButton>

class QVBoxLayout;

/// A secondary panel of a calculator window (setup, information): a raised frame with a bold
/// title, hidden until the window shows it in front of its other controls at a fixed top.
/// While it shows, Tab goes round its own controls only, Enter presses its confirming button
/// (the panel's "O&K") wherever the focus is in it, and Escape cancels it.
class CheckPanel : public QFrame {
    Q_OBJECT
public:
    CheckPanel(const QString& title, QWidget* parent);

    /// Shows the panel in front of its siblings, centred across the window at `top` pixels.
    void presentAt(int top);

signals:
    /// Escape was pressed: the window puts back what the panel changed, or simply hides it.
    void cancelled();

protected:
    /// Where the panel's own controls go, below the title.
    QVBoxLayout* content() const { return m_content; }
    /// The button Enter presses.
    void setConfirmButton(QPushButton* button) { m_confirm = button; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    QVBoxLayout* m_content;
    QPointer<QPushButton> m_confirm;
};
