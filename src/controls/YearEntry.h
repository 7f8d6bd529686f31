#pragma once

#include "controls/TextEntry.h"

/// A year field: four digits, from the earliest year to the latest, or nothing. A keystroke
/// that could no longer lead to such a year (a letter, a fifth digit, "203" when the latest is
/// 2023) is refused as a number field refuses a letter, with a note beside the field that says
/// what the field takes (also its tooltip). A field left with fewer than four digits is told
/// so beside it; its text stays as typed.
class YearEntry : public TextEntry {
    Q_OBJECT
public:
    YearEntry(int earliest, int latest, QWidget* parent = nullptr);

    int earliest() const { return m_earliest; }
    int latest() const { return m_latest; }

protected:
    QString refusalOf(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// "a year from 1900 to 2023"
    QString takes() const;

    int m_earliest;
    int m_latest;
};
