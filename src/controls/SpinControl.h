#pragma once

#include <QWidget>

class QToolButton;

/// A spin control: two small arrow buttons stacked, up above down. It keeps no value of its own;
/// the window decides what a step means. Holding a button repeats it; with the focus, the Up and
/// Down keys do the same as the buttons.
class SpinControl : public QWidget {
    Q_OBJECT
public:
    explicit SpinControl(QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void spinUp();
    void spinDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
