#pragma once

#include <QLineEdit>
#include <QString>

class FieldNote;

/// A text field with a length limit that it shows and keeps in plain sight: the tooltip says
/// it ("Up to 25 characters"), and a keystroke or a paste that would take the text past it is
/// refused with a note beside the field (FieldNote), the field marked and the text as it was,
/// as a number field refuses a letter; nothing is cut off without a word. A field with a rule
/// of its own for what it holds (a year) adds it in refusalOf. Text the program sets is shown
/// as it is.
class TextEntry : public QLineEdit {
    Q_OBJECT
public:
    /// A field of at most `longest` characters.
    explicit TextEntry(int longest, QWidget* parent = nullptr);

    int longest() const { return m_longest; }

    /// The note beside the field that says why a keystroke or a paste was refused; empty when
    /// none shows.
    QString note() const;
    /// True while the field is marked for a refused keystroke or paste (its note shows).
    bool isMarkedRefused() const;

protected:
    /// Why the field cannot hold `text`, the text an edit would leave (the note it shows);
    /// empty when it can.
    virtual QString refusalOf(const QString& text) const;
    /// What the edit being made brought, quoted for a note: the character typed ("\"6\""), or
    /// "The text" for a paste.
    QString quotedAddition() const;
    /// Shows a note beside the field, the field marked, until it is left again.
    void tell(const QString& note);
    /// Sets the tooltip that tells what the field takes.
    void describe(const QString& takes);

    bool event(QEvent* event) override;

private:
    class Guard;
    friend class Guard;
    void tellRefusal(bool typed);
    void updateLook();

    int m_longest;
    mutable QString m_refusal; // an edit the field refused: why, not yet told
    int m_eventDepth = 0;      // events being handled, one inside another
    QString m_typed;           // the character a keystroke being handled types
    FieldNote* m_note = nullptr;
};
