#pragma once

#include <QLineEdit>
#include <QWidget>

/// A shown, active window for one field under test, with a neighbour field to move the focus
/// to, so that tests can type into the field and leave it the way a user does.
class FocusHost : public QWidget {
public:
    FocusHost();

    /// Puts `field` in the window (above the neighbour), gives it the focus and returns it.
    template <typename Field> Field* place(Field* field) {
        addField(field);
        return field;
    }

    /// Gives the focus to the field (true when it has it).
    bool enter(QWidget* field);
    /// Moves the focus from the field to the neighbour, as a user leaving it does.
    void leave();

    QLineEdit* neighbour() const { return m_neighbour; }

private:
    void addField(QWidget* field);

    QLineEdit* m_neighbour;
};
