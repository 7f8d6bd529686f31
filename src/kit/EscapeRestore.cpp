#include "kit/EscapeRestore.h"

#include "controls/DateEntry.h"
#include "controls/NumericEntry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

EscapeRestore::EscapeRestore(QWidget* window, const QString& stopName)
    : QObject(window), m_window(window), m_stop(new QLineEdit(window)) {
    m_stop->setObjectName(stopName);
    m_stop->setFrame(false);
    m_stop->setReadOnly(true);
    m_stop->setFocusPolicy(Qt::NoFocus);
    m_stop->setFixedSize(2, 2);
    m_stop->setStyleSheet(QStringLiteral("background: transparent;"));
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { remember(now); });
}

void EscapeRestore::watch(const QList<QWidget*>& fields) {
    m_fields << fields;
}

void EscapeRestore::remember(QWidget* now) {
    if (!now || now == m_stop || !m_window->isAncestorOf(now))
        return;
    m_focused = m_fields.contains(now) ? now : nullptr;
    if (auto* date = qobject_cast<DateEntry*>(now))
        m_date = date->date().value_or(m_date);
    else if (auto* number = qobject_cast<NumericEntry*>(now))
        m_value = number->value();
    else if (auto* line = qobject_cast<QLineEdit*>(now))
        m_text = line->text();
}

void EscapeRestore::restore() {
    QWidget* field = m_focused;
    if (!field)
        return;
    m_stop->setFocus();
    if (auto* date = qobject_cast<DateEntry*>(field))
        date->setDate(m_date);
    else if (auto* number = qobject_cast<NumericEntry*>(field))
        number->setValue(m_value);
    else if (auto* line = qobject_cast<QLineEdit*>(field))
        line->setText(m_text);
    field->setFocus();
}

bool EscapeRestore::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            restore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
