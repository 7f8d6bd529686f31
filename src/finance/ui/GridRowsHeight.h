#pragma once

#include <QHeaderView>
#include <QTableView>

/// The height at which a grid shows its fixed-height heading and `rows` rows whole, at the row
/// height the style gives it (which may be more than the 250 twips a row was drawn for).
inline int gridRowsHeight(const QTableView& grid, int rows) {
    return grid.horizontalHeader()->maximumHeight() +
           rows * grid.verticalHeader()->defaultSectionSize() + 2 * grid.frameWidth();
}
