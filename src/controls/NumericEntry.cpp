#include "controls/NumericEntry.h"

#include "common/Rounding.h"
#include "controls/TextNumber.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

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

} // namespace

NumericEntry::NumericEntry(QWidget* parent) : NumericEntry(Kind::Double, parent) {}

NumericEntry::NumericEntry(Kind kind, QWidget* parent)
    : QLineEdit(parent), m_kind(kind), m_mask(defaultMask(kind)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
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
    QColor background = m_highlight;
    if (!background.isValid() && m_resultField)
        background = kResultBackground;
    if (!background.isValid())
        return;
    QPalette look = palette();
    look.setColor(QPalette::Base, background);
    setPalette(look);
}
