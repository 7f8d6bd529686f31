#include "controls/TextEntry.h"

#include "controls/FieldNote.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>

/// Refuses an edit that leaves text the field cannot hold, noting why so that the field tells
/// it once the edit is over.
class TextEntry::Guard : public QValidator {
public:
    explicit Guard(TextEntry* field) : QValidator(field), m_field(field) {}

    State validate(QString& text, int&) const override {
        const QString refusal = m_field->refusalOf(text);
        if (refusal.isEmpty())
            return Acceptable;
        m_field->m_refusal = refusal;
        if (m_field->m_eventDepth == 0) {
            // An edit made outside the field's own events (a paste from its context menu) is
            // told once the event that made it is over.
            QMetaObject::invokeMethod(
                m_field,
                [field = m_field, refusal] {
                    field->m_refusal = refusal;
                    field->tellRefusal(false);
                },
                Qt::QueuedConnection);
            m_field->m_refusal.clear();
        }
        return Invalid;
    }

private:
    TextEntry* m_field;
};

TextEntry::TextEntry(int longest, QWidget* parent) : QLineEdit(parent), m_longest(longest) {
    m_note = new FieldNote(this);
    setValidator(new Guard(this));
    connect(m_note, &FieldNote::shownChanged, this, &TextEntry::updateLook);
    describe(QStringLiteral("Up to %1 characters").arg(longest));
}

QString TextEntry::note() const {
    return m_note->text();
}

bool TextEntry::isMarkedRefused() const {
    return m_note->isShown();
}

void TextEntry::describe(const QString& takes) {
    setToolTip(takes);
    setAccessibleDescription(takes);
}

QString TextEntry::quotedAddition() const {
    return m_typed.isEmpty() ? QStringLiteral("The text") : u'"' + m_typed + u'"';
}

QString TextEntry::refusalOf(const QString& text) const {
    if (text.size() <= m_longest)
        return {};
    return quotedAddition() + QStringLiteral(" refused: up to %1 characters").arg(m_longest);
}

void TextEntry::tell(const QString& note) {
    m_note->tell(note, false);
}

bool TextEntry::event(QEvent* event) {
    const bool typing = event->type() == QEvent::KeyPress &&
                        FieldNote::typesCharacter(*static_cast<QKeyEvent*>(event));
    if (m_eventDepth == 0) {
        m_refusal.clear();
        m_typed = typing ? static_cast<QKeyEvent*>(event)->text() : QString();
    }
    bool handled = false;
    {
        QScopedValueRollback depth(m_eventDepth, m_eventDepth + 1);
        handled = QLineEdit::event(event);
    }
    if (m_eventDepth == 0 && m_note) {
        m_typed.clear();
        tellRefusal(typing);
    }
    return handled;
}

void TextEntry::tellRefusal(bool typed) {
    if (m_refusal.isEmpty())
        return;
    const QString refusal = m_refusal;
    m_refusal.clear();
    QApplication::beep();
    m_note->tell(refusal, typed);
}

void TextEntry::updateLook() {
    setPalette(QPalette());
    if (!m_note->isShown())
        return;
    QPalette look = palette();
    look.setColor(QPalette::Base, FieldNote::markColour());
    setPalette(look);
}
