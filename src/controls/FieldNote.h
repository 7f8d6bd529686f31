#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

/// The short note an entry field shows beside itself when it refuses a keystroke or a paste
/// ("\"o\" refused: digits and one decimal comma or point"), so that nothing a clerk types is
/// dropped without a word and no message box interrupts the typing. The note is a small label
/// over the field's window, beside the field (to its right where there is room, else below
/// it, else above it), named after the field with "Note" added ("numSalRemunNote"); while it
/// shows, the field is marked (isShown() is true and the field draws markColour()). It stays
/// until the user leaves the field or the field hides, so the clerk who typed on cannot miss
/// it. After a refused keystroke the characters typed on are held back too, so what is left is
/// never joined into another text ("3o0000" stays 3, never 30000; "19x5" stays 19), until
/// another key is pressed, the caret or the selection moves or the field is left. Return or Enter
/// while the note shows takes it away and presses nothing (no calculation on what was left); the
/// next one does.
class FieldNote : public QObject {
    Q_OBJECT
public:
    /// The background of a field whose keystroke was refused.
    static QColor markColour();

    /// A note for `field`, owned by it.
    explicit FieldNote(QLineEdit* field);
    ~FieldNote() override;

    /// A key that types a character into a field (no command with Ctrl, Alt or Meta).
    static bool typesCharacter(const QKeyEvent& key);

    /// Shows `text` beside the field (replacing a note it shows) and marks the field; with
    /// `holdTyping` (the refusal was typed) the characters typed on are held back.
    void tell(const QString& text, bool holdTyping);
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

    QLineEdit* m_field;
    QPointer<QLabel> m_label;
    bool m_shown = false;
    bool m_holding = false;
};
