#pragma once

#include "common/DisplayMask.h"
#include "common/FieldLimits.h"

#include <QColor>
#include <QLineEdit>

#include <optional>

/// The numeric entry field of every calculator window. It holds a double (or a whole number for
/// the Long kind) between a minimum and a maximum. While the user types, the text stays as typed
/// and the value follows "the number the text reads as" (TextNumber::read); when the field is
/// left, and always in a read-only result field, the text shows the value through the field's
/// display mask. What is typed is never changed behind the user's back: a keystroke (or a
/// paste) that would take the text past a limit it can no longer come back from by typing more
/// (above a maximum of 0 or more, below a minimum of 0 or less) is refused, as a masked field
/// refuses it, and raises rangeError so the window can say why; text short of a positive
/// minimum stays as typed and raises rangeError while the value keeps the last number within
/// the limits. The decimal separator is the point or the comma, as the clerk writes it
/// (DecimalText). A character that cannot be part of the number (a letter, a second separator,
/// any separator in a Long field, a minus where the minimum is 0 or more) is refused at the
/// keystroke, and a paste holding one is refused whole, with a beep and a note beside the field
/// that says which character and why (FieldNote); the field is marked while the note shows,
/// and the text and the cursor stay as they were; the characters typed on after the refused
/// one are held back as well (FieldNote), until another key, a click or leaving the field: the text
/// always reads as all it shows, and what is left is never joined into another figure
/// ("3o0000" stays 3, never 30000). Alt with a letter is
/// left to the window's access keys and types nothing. Entered by the keyboard (Tab, a window
/// opening, the focus coming back), the field selects its text, so typing replaces it; a mouse
/// click places the cursor. Return and Enter are not consumed, so they still reach the window's
/// default button, except just after a refusal: while the note shows, Return takes it away and
/// presses nothing.
class FieldNote;

class NumericEntry : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind {
        Double, ///< any amount
        Long,   ///< a whole number: what the text reads as is rounded half to even
    };

    static constexpr double kDefaultLimit = FieldLimits::kLargestAmount;

    explicit NumericEntry(QWidget* parent = nullptr);
    explicit NumericEntry(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    /// Changes the kind; a Long field rounds its current value. Unless a mask was set, the
    /// mask follows the kind: " 0.00" for Double, " 0" for Long.
    void setKind(Kind kind);

    DisplayMask mask() const { return m_mask; }
    void setMask(DisplayMask mask);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    /// Sets a limit; a value beyond the new limits is brought within them (setValue).
    void setMinimum(double minimum);
    void setMaximum(double maximum);

    /// The field's value: the last number within the limits that the text read as, or that
    /// setValue gave.
    double value() const { return m_value; }
    /// Shows the value through the mask; a Long field rounds it half to even, and a value
    /// beyond the limits (or not a number) is brought within them. Emits valueChanged only when
    /// the value changes.
    void setValue(double value);
    /// The number the current text reads as (not rounded, not limited).
    double textValue() const;

    bool isResultField() const { return m_resultField; }
    /// A result field is read-only, out of the tab order and grey; it can still be clicked to
    /// copy its text.
    void setResultField(bool result);

    QColor highlight() const { return m_highlight; }
    /// A background colour that marks the field (a solved field is yellow); an invalid colour
    /// takes the mark away.
    void setHighlight(const QColor& colour);

    /// The note beside the field that says why a keystroke or a paste was refused; empty when
    /// none shows.
    QString note() const;
    /// True while the field is marked for a refused keystroke or paste (its note shows).
    bool isMarkedRefused() const;

signals:
    /// The text was changed and reads as `value`, which is within the limits.
    void valueChanged(double value);
    /// The text was changed and reads as `attempted`, which is beyond the limits.
    void rangeError(double attempted);
    /// The user left the field; the text shows the value through the mask again.
    void left();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class LimitGuard;
    friend class LimitGuard;
    /// True when text that reads as `number` can be typed: within the limits, or short of
    /// a limit that more typing can still reach.
    bool canHold(double number) const;
    /// Why the field cannot hold `text` (the note it shows); empty when it can, but for its
    /// limits.
    QString refusalOf(const QString& text) const;
    /// Tells a refused edit: the range event, or the note beside the field (holding back what
    /// is typed on when the refusal was `typed`).
    void tellRefusal(bool typed);
    void readText(const QString& text);
    double asKind(double number) const;
    void showValue();
    void updateLook();

    Kind m_kind;
    DisplayMask m_mask;
    bool m_maskChosen = false;
    double m_minimum = -kDefaultLimit;
    double m_maximum = kDefaultLimit;
    double m_value = 0.0;
    bool m_resultField = false;
    QColor m_highlight;
    bool m_showingValue = false; // the text is being set from the value: nothing to read
    bool m_editing = false;      // the text is the user's, not the value through the mask
    bool m_leaving = false;      // left() is being emitted: a nested focus loss is no new leave
    mutable std::optional<double> m_refused; // a refused edit read as this, not yet told
    mutable QString m_refusal; // an edit brought a character the field cannot take: why
    int m_eventDepth = 0;      // events being handled, one inside another
    FieldNote* m_note = nullptr;
};
