/*
 * Stacks two arrow buttons in one widget and turns both their clicks and the Up and Down keys into
 * the same two signals. The control itself takes the focus, not the buttons, so the keys arrive in
 * its own handler.
 */
#include "controls/SpinControl.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Expanding vertically lets the two buttons share the full height of the control.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return button;
}

} // namespace

SpinControl::SpinControl(QWidget* parent)
    : QWidget(parent), m_up(arrowButton(Qt::UpArrow, QStringLiteral("spinUpButton"), this)),
      m_down(arrowButton(Qt::DownArrow, QStringLiteral("spinDownButton"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_up, &QToolButton::clicked, this, &SpinControl::spinUp);
    connect(m_down, &QToolButton::clicked, this, &SpinControl::spinDown);
}

void SpinControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up) {
        // Returning without calling the base class keeps the key from travelling on to the parent
        // widget.
        emit spinUp();
        return;
    }
    if (event->key() == Qt::Key_Down) {
        emit spinDown();
        return;
    }
    QWidget::keyPressEvent(event);
}
