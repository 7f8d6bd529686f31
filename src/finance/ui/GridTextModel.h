#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

/// The texts of a grid: a fixed heading row and rows of cells already formatted by the display
/// formatter. The first column is aligned left, the others centred; headings are centred.
class GridTextModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTextModel(QObject* parent = nullptr);

    /// Puts new headings and rows in place of the old ones.
    void setTexts(const QStringList& headings, const QVector<QStringList>& rows);
    /// Empties the grid (the headings stay).
    void clearRows();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headings;
    QVector<QStringList> m_rows;
};
