#include "kit/RowGrid.h"

#include "controls/DateEntry.h"
#include "controls/NumericEntry.h"
#include "kit/CalculatorWindow.h"

#include <QGridLayout>
#include <QLabel>

RowGrid::RowGrid(CalculatorWindow& window, QGridLayout* grid, int fieldWidth)
    : RowGrid(window, grid, fieldWidth, Columns{}) {}

RowGrid::RowGrid(CalculatorWindow& window, QGridLayout* grid, int fieldWidth, Columns columns)
    : m_window(window), m_grid(grid), m_fieldWidth(fieldWidth), m_columns(columns) {}

void RowGrid::add(const std::vector<CalculatorRow>& table) {
    for (const CalculatorRow& row : table)
        add(row);
}

QWidget* RowGrid::add(const CalculatorRow& row) {
    return add(row, m_columns);
}

QWidget* RowGrid::add(const CalculatorRow& row, Columns columns) {
    return place(row, m_nextRow++, columns);
}

QWidget* RowGrid::addBeside(const CalculatorRow& row, Columns columns) {
    return place(row, lastRow(), columns);
}

void RowGrid::addWide(QWidget* widget, int columnSpan) {
    for (QWidget* control : widget->findChildren<QWidget*>())
        if (control->focusPolicy() & Qt::TabFocus)
            m_window.addToRows({control});
    m_grid->addWidget(widget, m_nextRow++, m_columns.label, 1, columnSpan);
}

QWidget* RowGrid::place(const CalculatorRow& row, int gridRow, Columns columns) {
    QWidget* field = makeField(row);
    field->setObjectName(row.objectName);
    if (!row.key.empty())
        m_window.m_controlForKey[row.key] = row.objectName;
    if (m_fieldsWiden)
        field->setMinimumWidth(m_fieldWidth);
    else
        field->setFixedWidth(m_fieldWidth);
    m_fields.push_back(field);
    if (columns.label >= 0 && !row.label.isEmpty()) {
        QLabel* label = m_window.plainLabel(row.label);
        label->setBuddy(field);
        m_grid->addWidget(label, gridRow, columns.label);
    }
    if (!row.before.isEmpty())
        m_grid->addWidget(m_window.plainLabel(row.before), gridRow, columns.before,
                          columns.beforeAlignment);
    m_grid->addWidget(field, gridRow, columns.field);
    if (!row.after.isEmpty())
        m_grid->addWidget(m_window.plainLabel(row.after), gridRow, columns.after);
    return field;
}

QWidget* RowGrid::makeField(const CalculatorRow& row) {
    if (row.field == CalculatorRow::Field::Date) {
        auto* field = new DateEntry(&m_window);
        if (row.storeDate)
            QObject::connect(field, &DateEntry::dateChanged, &m_window, row.storeDate);
        m_window.addToRows({field});
        return field;
    }
    return makeNumber(row);
}

NumericEntry* RowGrid::makeNumber(const CalculatorRow& row) {
    using Field = CalculatorRow::Field;
    const bool whole = row.field == Field::WholeRand || row.field == Field::Count;
    auto* field =
        new NumericEntry(whole ? NumericEntry::Kind::Long : NumericEntry::Kind::Double, &m_window);
    field->setMask(row.mask);
    if (row.field == Field::Result) {
        field->setResultField(true);
        m_window.declareResult(field, row.shows);
        return field;
    }
    field->setMinimum(row.minimum);
    field->setMaximum(row.maximum);
    if (row.store)
        QObject::connect(field, &NumericEntry::valueChanged, &m_window, row.store);
    m_window.addToRows({field});
    return field;
}

template <typename Field> Field* RowGrid::fieldNamed(const QString& objectName) const {
    for (QWidget* field : m_fields)
        if (field->objectName() == objectName)
            if (auto* named = qobject_cast<Field*>(field))
                return named;
    return nullptr;
}

NumericEntry* RowGrid::number(const QString& objectName) const {
    return fieldNamed<NumericEntry>(objectName);
}

DateEntry* RowGrid::date(const QString& objectName) const {
    return fieldNamed<DateEntry>(objectName);
}
