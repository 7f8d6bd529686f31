#include "app/SubWindowTiling.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace SubWindowTiling {

void tile(QMdiArea& area) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList())
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    if (windows.isEmpty())
        return;

    // As square a grid as the count allows, filled row by row.
    const int count = int(windows.size());
    const int columns = int(std::ceil(std::sqrt(double(count))));
    const int rows = (count + columns - 1) / columns;
    const QSize viewport = area.viewport()->size();
    std::vector<int> widths(columns, std::max(1, viewport.width() / columns));
    std::vector<int> heights(rows, std::max(1, viewport.height() / rows));
    for (int i = 0; i < count; ++i) {
        const QSize least = windows[i]->minimumSizeHint().expandedTo(windows[i]->minimumSize());
        widths[i % columns] = std::max(widths[i % columns], least.width());
        heights[i / columns] = std::max(heights[i / columns], least.height());
    }

    // Positions are relative to the scrolled view: start from its visible top-left corner.
    int top = 0;
    for (int row = 0, i = 0; row < rows; ++row) {
        int left = 0;
        for (int column = 0; column < columns && i < count; ++column, ++i) {
            QMdiSubWindow* sub = windows[i];
            if (sub->isMaximized())
                sub->showNormal();
            sub->setGeometry(left, top, widths[column], heights[row]);
            left += widths[column];
        }
        top += heights[row];
    }
}

} // namespace SubWindowTiling
