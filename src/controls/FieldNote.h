#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

/// The short note an entry field shows beside itself when it refuses a keystroke or a paste
/// ("\"o\" refused: digits and one decimal comma or point"), so that nothing a clerk types is
/// dropped without a word and no message box interrupts the typing. The note is a small label
/// over the field's window, beside the field (to its right where there is room, else below
/// it, else above it), named after the field with "Note" added ("numSalRemunNote"); while it
/// shows, the field is marked (refused() is true and the field draws markColour()). It stays
/// until the user leaves the field or the field hides, so the clerk who typed on cannot miss
/// it.
class FieldNote : public QObject {
    Q_OBJECT
public:
    /// The background of a field whose keystroke was refused.
    static QColor markColour();

    /// A note for `field`, owned by it.
    explicit FieldNote(QWidget* field);
    ~FieldNote() override;

    /// Shows `text` beside the field (replacing a note it shows) and marks the field.
    void tell(const QString& text);
    /// Takes the note and the mark away.
    void clear();

    bool isShown() const { return m_shown; }
    /// The text of the note shown (empty when none shows).
    QString text() const;

signals:
    /// The note was shown or taken away: the field draws its mark, or takes it off.
    void shownChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The widget the note lies on: the field's window, or the calculator inside its
    /// sub-window.
    QWidget* host() const;
    void place();

    QWidget* m_field;
    QPointer<QLabel> m_label;
    bool m_shown = false;
};
