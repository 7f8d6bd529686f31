#pragma once

#include "kit/CalculatorRow.h"

#include <QString>
#include <Qt>

#include <vector>

class CalculatorWindow;
class DateEntry;
class NumericEntry;
class QGridLayout;
class QWidget;

/// Makes a calculator window's rows from their table, top to bottom in a grid: the label, the
/// "R" where the row has one, then the field with its kind, limits, mask and width. A typed
/// value goes at once to the row's mirror; the inputs join the window's Tab order in table
/// order and the results are declared to the window, which shows them after a calculation
/// (CalculatorWindow::showDeclaredResults) and empties them after a refused one. What stands
/// beside a row (an information button, a second figure) the window adds at lastRow().
class RowGrid {
public:
    /// The grid columns a row takes; a label column below 0 places no label.
    struct Columns {
        int label = 0;
        int before = 1; ///< the "R" (or other words before the field)
        int field = 2;
        int after = 3; ///< the unit after the field
        Qt::Alignment beforeAlignment = Qt::AlignRight;
    };

    /// Rows of label, "R", field and unit in the grid's first four columns.
    RowGrid(CalculatorWindow& window, QGridLayout* grid, int fieldWidth);
    RowGrid(CalculatorWindow& window, QGridLayout* grid, int fieldWidth, Columns columns);

    /// The fields are at least the width given and widen with their column, instead of
    /// keeping it.
    void letFieldsWiden() { m_fieldsWiden = true; }

    /// Makes the rows of a table, each on a row of its own.
    void add(const std::vector<CalculatorRow>& table);
    /// Makes one row below those made before; its field.
    QWidget* add(const CalculatorRow& row);
    /// Makes one row below those made before, in other columns.
    QWidget* add(const CalculatorRow& row, Columns columns);
    /// Makes a row's field (and its "R") beside the last row, in other columns of it.
    QWidget* addBeside(const CalculatorRow& row, Columns columns);
    /// A widget across the row, its own controls joining the Tab order in the order they were
    /// made.
    void addWide(QWidget* widget, int columnSpan);
    /// Leaves a row for the window's own use; its index.
    int takeRow() { return m_nextRow++; }

    QGridLayout* grid() const { return m_grid; }
    int lastRow() const { return m_nextRow - 1; }
    int nextRow() const { return m_nextRow; }

    /// A number field this grid made (null when it made none of that name).
    NumericEntry* number(const QString& objectName) const;
    /// A date field this grid made (null when it made none of that name).
    DateEntry* date(const QString& objectName) const;

private:
    QWidget* place(const CalculatorRow& row, int gridRow, Columns columns);
    QWidget* makeField(const CalculatorRow& row);
    NumericEntry* makeNumber(const CalculatorRow& row);
    /// The field of that name and type this grid made, or null.
    template <typename Field> Field* fieldNamed(const QString& objectName) const;

    CalculatorWindow& m_window;
    QGridLayout* m_grid;
    int m_fieldWidth;
    Columns m_columns;
    bool m_fieldsWiden = false;
    int m_nextRow = 0;
    std::vector<QWidget*> m_fields;
};
