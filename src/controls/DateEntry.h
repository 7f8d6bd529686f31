#pragma once

#include <QLineEdit>

#include <limits>
#include <optional>

/// The date entry field: a date typed and shown as "dd/mm/yyyy" (d/m/yyyy and '-' or '.' as
/// separators are read too), kept as a day serial. The typed text is checked when the user
/// leaves the field or presses Enter: an accepted date is stored and shown in full; text that
/// is not a real date raises invalidDate, a date outside [earliest, latest] raises outOfRange,
/// and either way the field shows the last accepted date again. Empty text clears the date when
/// allowed and is otherwise refused as invalid.
///
/// A window answers a refused date with a message box and puts the focus back in the field.
/// That cannot loop: the text is put back before the signal goes out, a field whose text is
/// the accepted one has nothing to check, a check never starts inside another, and focus that
/// goes to another window (the message box) does not count as leaving the field.
class DateEntry : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEntry(QWidget* parent = nullptr);

    /// Stores and shows a date; emits dateChanged when it differs from the one held. The
    /// "not set" serial (DaySerial::kDateNotSet) empties the field. The allowed range is not
    /// applied to dates the program sets.
    void setDate(int serial);
    /// The accepted date; none while the field is empty.
    std::optional<int> date() const { return m_date; }
    /// Empties the field; emits dateCleared when it held a date.
    void clear();

    bool allowEmpty() const { return m_allowEmpty; }
    /// Whether the user may leave the field empty (default: no).
    void setAllowEmpty(bool allow) { m_allowEmpty = allow; }

    int earliest() const { return m_earliest; }
    int latest() const { return m_latest; }
    /// The allowed range of typed dates, both ends included; windows move it at run time.
    void setEarliest(int serial) { m_earliest = serial; }
    void setLatest(int serial) { m_latest = serial; }

    /// Checks the text typed so far, as leaving the field does. True when the field now holds
    /// an accepted date (or is empty where that is allowed).
    bool commitText();

signals:
    void dateChanged(int serial);
    /// The user emptied the field (where that is allowed) or clear() took its date.
    void dateCleared();
    /// The typed `text` is not a real date (or is empty where that is not allowed).
    void invalidDate(const QString& text);
    /// The typed date is real but outside [earliest, latest].
    void outOfRange(int serial);
    /// The field received the focus: the moment windows adjust its range.
    void focusEntered();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString acceptedText() const;
    void putBackAccepted();

    std::optional<int> m_date;
    bool m_allowEmpty = false;
    int m_earliest = std::numeric_limits<int>::min();
    int m_latest = std::numeric_limits<int>::max();
    bool m_checking = false;
};
