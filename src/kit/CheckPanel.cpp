#include "kit/CheckPanel.h"

#include "controls/FocusTrap.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CheckPanel::CheckPanel(const QString& title, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    auto* caption = new QLabel(title, this);
    caption->setTextFormat(Qt::PlainText);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    m_content = new QVBoxLayout;
    layout->addLayout(m_content);
    hide();
    FocusTrap::install(this);
}

void CheckPanel::presentAt(int top) {
    adjustSize();
    const QWidget* window = parentWidget();
    const int left = window ? std::max(0, (window->width() - width()) / 2) : 0;
    move(left, top);
    show();
    raise();
}

void CheckPanel::keyPressEvent(QKeyEvent* event) {
    // The keys reach the panel only when the control with the focus did not use them.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && plain) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
            focused && isAncestorOf(focused) && focused->isEnabled())
            focused->click();
        else if (m_confirm && m_confirm->isEnabled())
            m_confirm->click();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && plain) {
        event->accept();
        emit cancelled();
        return;
    }
    QFrame::keyPressEvent(event);
}
