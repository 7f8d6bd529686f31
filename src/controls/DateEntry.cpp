#include "controls/DateEntry.h"

#include "common/DaySerial.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

// Focus that goes to another window (a message box, another program) or to a popup menu does
// not leave the field: it comes back to it with the field still being edited.
bool leavesField(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

DateEntry::DateEntry(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(10);
    setPlaceholderText(QStringLiteral("dd/mm/yyyy"));
}

void DateEntry::setDate(int serial) {
    if (serial == DaySerial::kDateNotSet) {
        clear();
        return;
    }
    const bool changed = m_date != serial;
    m_date = serial;
    setText(acceptedText());
    if (changed)
        emit dateChanged(serial);
}

void DateEntry::clear() {
    const bool hadDate = m_date.has_value();
    m_date.reset();
    setText(QString());
    if (hadDate)
        emit dateCleared();
}

bool DateEntry::commitText() {
    const QString typed = text();
    if (m_checking || typed == acceptedText())
        return true;
    QScopedValueRollback guard(m_checking, true);

    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty()) {
        if (!m_allowEmpty) {
            putBackAccepted();
            emit invalidDate(typed);
            return false;
        }
        clear();
        return true;
    }
    const std::optional<int> serial = DaySerial::parse(trimmed.toStdString());
    if (!serial) {
        putBackAccepted();
        emit invalidDate(typed);
        return false;
    }
    if (*serial < m_earliest || *serial > m_latest) {
        putBackAccepted();
        emit outOfRange(*serial);
        return false;
    }
    setDate(*serial);
    return true;
}

void DateEntry::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit focusEntered();
}

void DateEntry::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A field that is hidden (its window closing) is not left by the user: nobody to tell.
    if (leavesField(event->reason()) && isVisible())
        commitText();
}

void DateEntry::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !commitText()) {
        // The date was refused and the window has said so: Enter does not go on to the
        // default button with the old date.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QString DateEntry::acceptedText() const {
    return m_date ? QString::fromStdString(DaySerial::format(*m_date)) : QString();
}

void DateEntry::putBackAccepted() {
    // The accepted text goes back before anyone hears of the refusal, so a check that the
    // answer to it might start finds nothing new to check.
    setText(acceptedText());
}
