/*
 * Turns the model behind an item view into lines of text and gives the view an action that puts
 * them on the clipboard. The action calls text() each time it is triggered, so model and selection
 * are read at that moment and nothing is kept between copies.
 */
#include "controls/GridCopy.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>

namespace GridCopy {
namespace {

QString cell(const QAbstractItemModel* model, int row, int column) {
    return model->index(row, column).data(Qt::DisplayRole).toString().trimmed();
}

} // namespace

QString text(const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model)
        return {};
    QStringList lines;
    // A view without a selection model counts as having nothing selected, so the whole grid is
    // copied.
    const QModelIndexList selected =
        view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList{};
    if (selected.isEmpty()) {
        QStringList headings;
        for (int column = 0; column < model->columnCount(); ++column)
            headings << model->headerData(column, Qt::Horizontal).toString().trimmed();
        lines << headings.join(QLatin1Char('\t'));
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << cell(model, row, column);
            lines << cells.join(QLatin1Char('\t'));
        }
    } else {
        // Finds the smallest rectangle around the selection, whatever order the indexes come in.
        // Selecting (1,0) and (2,2) gives rows 1 to 2 and columns 0 to 2.
        int top = selected.first().row(), bottom = top;
        int left = selected.first().column(), right = left;
        for (const QModelIndex& index : selected) {
            top = std::min(top, index.row());
            bottom = std::max(bottom, index.row());
            left = std::min(left, index.column());
            right = std::max(right, index.column());
        }
        for (int row = top; row <= bottom; ++row) {
            QStringList cells;
            // An unselected cell inside the rectangle becomes an empty field, so the cells after
            // it keep their column.
            for (int column = left; column <= right; ++column)
                cells << (view->selectionModel()->isSelected(model->index(row, column))
                              ? cell(model, row, column)
                              : QString());
            lines << cells.join(QLatin1Char('\t'));
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void install(QAbstractItemView* view) {
    auto* copy = new QAction(QObject::tr("&Copy"), view);
    copy->setObjectName(QStringLiteral("actCopyGrid"));
    copy->setShortcut(QKeySequence::Copy);
    // Limits the shortcut to focus in this view or its children, so several grids in one window
    // don't compete for it.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(copy, &QAction::triggered, view,
                     [view] { QApplication::clipboard()->setText(text(view)); });
    view->addAction(copy);
    // This policy builds the menu from the view's own actions, so it relies on addAction() above.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace GridCopy
