#include "controls/NumericEntry.h"

#include "common/Rounding.h"
#include "controls/FieldNote.h"
#include "controls/TextNumber.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace {

const QColor kResultBackground(240, 240, 240);

DisplayMask defaultMask(NumericEntry::Kind kind) {
    return kind == NumericEntry::Kind::Long ? DisplayMask::Whole : DisplayMask::TwoDecimals;
}

// Focus that goes to another window (a message box, another program) or to a popup menu does
// not leave the field: it comes back to it with the field still being edited.
bool leavesField(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Focus placed by a click keeps the cursor where the user clicked; every other way in (Tab, the
// window opening or coming back, the focus returned after a message) selects the text.
bool selectsOnEntry(Qt::FocusReason reason) {
    return reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason;
}

// The character of `text` at `at` as a note quotes it (a surrogate pair whole).
QString quotedCharacter(const QString& text, qsizetype at) {
    const qsizetype length = at + 1 < text.size() && text.at(at).isHighSurrogate() ? 2 : 1;
    return u'"' + text.mid(at, length) + u'"';
}

} // namespace

/// Refuses an edit whose text the field cannot hold: a character that is no part of a number
/// (so the text never reads as a prefix of what it shows), or a number past a limit, noting what
/// it read as so the field can raise its range event once the edit is over (never from inside
/// the edit).
class NumericEntry::LimitGuard : public QValidator {
public:
    explicit LimitGuard(NumericEntry* field) : QValidator(field), m_field(field) {}

    State validate(QString& text, int&) const override {
        if (m_field->m_showingValue)
            return Acceptable; // the value through the mask, always within the limits
        const QString refusal = m_field->refusalOf(text);
        if (!refusal.isEmpty()) {
            m_field->m_refusal = refusal;
            tellLater();
            return Invalid;
        }
        const double number = m_field->asKind(TextNumber::read(text));
        if (m_field->canHold(number))
            return Acceptable;
        m_field->m_refused = number;
        tellLater();
        return Invalid;
    }

private:
    // An edit made outside the field's own events (a paste from its context menu, or by the
    // program) is told once the event that made it is over.
    void tellLater() const {
        if (m_field->m_eventDepth != 0)
            return;
        QMetaObject::invokeMethod(
            m_field,
            [field = m_field, refused = m_field->m_refused, refusal = m_field->m_refusal] {
                field->m_refused = refused;
                field->m_refusal = refusal;
                field->tellRefusal(false);
            },
            Qt::QueuedConnection);
        m_field->m_refused.reset();
        m_field->m_refusal.clear();
    }

    NumericEntry* m_field;
};

NumericEntry::NumericEntry(QWidget* parent) : NumericEntry(Kind::Double, parent) {}

NumericEntry::NumericEntry(Kind kind, QWidget* parent)
    : QLineEdit(parent), m_kind(kind), m_mask(defaultMask(kind)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new LimitGuard(this));
    m_note = new FieldNote(this);
    connect(m_note, &FieldNote::shownChanged, this, &NumericEntry::updateLook);
    connect(this, &QLineEdit::textChanged, this, &NumericEntry::readText);
    showValue();
}

void NumericEntry::setKind(Kind kind) {
    m_kind = kind;
    if (!m_maskChosen)
        m_mask = defaultMask(kind);
    setValue(m_value);
}

void NumericEntry::setMask(DisplayMask mask) {
    m_mask = mask;
    m_maskChosen = true;
    if (!m_editing)
        showValue();
}

void NumericEntry::setMinimum(double minimum) {
    m_minimum = minimum;
    if (m_value < m_minimum)
        setValue(m_minimum);
}

void NumericEntry::setMaximum(double maximum) {
    m_maximum = maximum;
    if (m_value > m_maximum)
        setValue(m_maximum);
}

void NumericEntry::setValue(double value) {
    if (!std::isfinite(value))
        value = 0.0;
    value = std::clamp(asKind(value), m_minimum, std::max(m_minimum, m_maximum));
    const bool changed = value != m_value;
    m_value = value;
    showValue();
    if (changed)
        emit valueChanged(m_value);
}

double NumericEntry::textValue() const {
    return TextNumber::read(text());
}

void NumericEntry::setResultField(bool result) {
    m_resultField = result;
    setReadOnly(result);
    setFocusPolicy(result ? Qt::ClickFocus : Qt::StrongFocus);
    if (result)
        showValue();
    updateLook();
}

void NumericEntry::setHighlight(const QColor& colour) {
    m_highlight = colour;
    updateLook();
}

QString NumericEntry::note() const {
    return m_note->text();
}

bool NumericEntry::isMarkedRefused() const {
    return m_note->isShown();
}

QString NumericEntry::refusalOf(const QString& text) const {
    // The first character the field cannot take, and why.
    const DecimalText::Reading reading = TextNumber::scan(text);
    qsizetype at = text.size();
    QString why;
    const auto consider = [&](qsizetype position, const QString& reason) {
        if (position >= 0 && position < at) {
            at = position;
            why = reason;
        }
    };
    if (m_minimum >= 0)
        consider(text.indexOf(u'-'), QStringLiteral("the figure cannot be negative"));
    if (!reading.readToTheEnd()) {
        using Stop = DecimalText::Stop;
        const bool whole = m_kind == Kind::Long;
        QString reason = QStringLiteral("digits and one decimal comma or point only");
        if (reading.stop == Stop::SecondSeparator)
            reason = QStringLiteral("one decimal comma or point only");
        else if (reading.stop == Stop::MisplacedSign)
            reason = QStringLiteral("a sign goes before the digits");
        else if (whole)
            reason = QStringLiteral("digits only");
        consider(static_cast<qsizetype>(reading.stopAt), reason);
    }
    if (m_kind == Kind::Long && reading.separatorSeen) {
        const auto separator = std::find_if(text.begin(), text.end(), [](QChar c) {
            return DecimalText::isSeparator(c.unicode());
        });
        consider(separator - text.begin(), QStringLiteral("a whole number only, no decimals"));
    }
    if (why.isEmpty())
        return {};
    return quotedCharacter(text, at) + QStringLiteral(" refused: ") + why;
}

bool NumericEntry::canHold(double number) const {
    if (number > m_maximum)
        return m_maximum < 0; // only a negative maximum can still be reached by typing on
    if (number < m_minimum)
        return m_minimum > 0;
    return true;
}

bool NumericEntry::event(QEvent* event) {
    // Events sent to the field while it handles one (input method queries) are part of it:
    // only the outermost one tells a refused edit.
    const bool typing = event->type() == QEvent::KeyPress &&
                        FieldNote::typesCharacter(*static_cast<QKeyEvent*>(event));
    if (m_eventDepth == 0) {
        m_refused.reset();
        m_refusal.clear();
    }
    bool handled = false;
    {
        QScopedValueRollback depth(m_eventDepth, m_eventDepth + 1);
        handled = QLineEdit::event(event);
    }
    if (m_eventDepth == 0)
        tellRefusal(typing);
    return handled;
}

void NumericEntry::tellRefusal(bool typed) {
    // A refused keystroke or paste is told once the edit is over: the window answers a limit
    // with its message, and the text stays as it was before the keystroke. A character the
    // field cannot take is told at the field: the note beside it says which and why, the field
    // is marked, and the text and the cursor stay as they were.
    if (m_refused) {
        const double attempted = *m_refused;
        m_refused.reset();
        m_refusal.clear();
        QApplication::beep();
        emit rangeError(attempted);
        return;
    }
    if (m_refusal.isEmpty())
        return;
    const QString refusal = m_refusal;
    m_refusal.clear();
    QApplication::beep();
    m_note->tell(refusal, typed);
}

void NumericEntry::keyPressEvent(QKeyEvent* event) {
    // Alt with a character is an access key (or a menu's), never typing: it goes on to the
    // window instead of reaching the text.
    const bool alt = event->modifiers() & (Qt::AltModifier | Qt::MetaModifier);
    if (alt && !event->text().isEmpty() && event->text().front().isPrint()) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericEntry::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (selectsOnEntry(event->reason()) && !isReadOnly())
        selectAll();
}

void NumericEntry::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!leavesField(event->reason()) || m_leaving)
        return;
    showValue();
    // A field that is hidden (its window closing) is not left by the user: nobody to tell.
    if (!isVisible())
        return;
    QScopedValueRollback guard(m_leaving, true);
    emit left();
}

void NumericEntry::readText(const QString& text) {
    if (m_showingValue)
        return;
    m_editing = true;
    const double number = asKind(TextNumber::read(text));
    if (number < m_minimum || number > m_maximum) {
        emit rangeError(number);
        return;
    }
    m_value = number;
    emit valueChanged(m_value);
}

double NumericEntry::asKind(double number) const {
    return m_kind == Kind::Long ? Rounding::halfEven(number, 0) + 0.0 : number;
}

void NumericEntry::showValue() {
    QScopedValueRollback guard(m_showingValue, true);
    m_editing = false;
    setText(QString::fromStdString(DisplayFormat::format(m_value, m_mask)));
}

void NumericEntry::updateLook() {
    setPalette(QPalette());
    QColor background = m_note->isShown() ? FieldNote::markColour() : m_highlight;
    if (!background.isValid() && m_resultField)
        background = kResultBackground;
    if (!background.isValid())
        return;
    QPalette look = palette();
    look.setColor(QPalette::Base, background);
    setPalette(look);
}
