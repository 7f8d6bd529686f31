#include "FocusHost.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

FocusHost::FocusHost() : m_neighbour(new QLineEdit(this)) {
    m_neighbour->setObjectName("neighbour");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_neighbour);
}

void FocusHost::addField(QWidget* field) {
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, field);
    show();
    QApplication::setActiveWindow(this);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(this);
    enter(field);
}

bool FocusHost::enter(QWidget* field) {
    field->setFocus(Qt::TabFocusReason);
    return field->hasFocus();
}

void FocusHost::leave() {
    m_neighbour->setFocus(Qt::TabFocusReason);
}
