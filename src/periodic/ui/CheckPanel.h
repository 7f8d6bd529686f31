#pragma once

#include <QFrame>

class QVBoxLayout;

/// A secondary panel of a period tax check (setup, information): a raised frame with a bold
/// title, hidden until the window shows it in front of its other controls at a fixed top.
/// While it shows, Tab goes round its own controls only.
class CheckPanel : public QFrame {
    Q_OBJECT
public:
    CheckPanel(const QString& title, QWidget* parent);

    /// Shows the panel in front of its siblings, centred across the window at `top` pixels.
    void presentAt(int top);

protected:
    /// Where the panel's own controls go, below the title.
    QVBoxLayout* content() const { return m_content; }

private:
    QVBoxLayout* m_content;
};
