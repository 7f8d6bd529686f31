/*
 * Serves a read-only table of ready-made strings to a grid view. New content replaces the old as a
 * whole inside a model reset, so attached views drop their old indexes and read the sizes again.
 */
#include "finance/ui/GridTextModel.h"

GridTextModel::GridTextModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridTextModel::setTexts(const QStringList& headings, const QVector<QStringList>& rows) {
    beginResetModel();
    m_headings = headings;
    m_rows = rows;
    endResetModel();
}

void GridTextModel::clearRows() {
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int GridTextModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GridTextModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant GridTextModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const QStringList& row = m_rows.at(index.row());
    // A row may hold fewer cells than there are headings; the missing ones show as empty text.
    if (role == Qt::DisplayRole)
        return index.column() < row.size() ? row.at(index.column()) : QString();
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    return {};
}

QVariant GridTextModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headings.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_headings.at(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}
