#pragma once

class QAbstractItemView;
class QString;

/// Lets a clerk copy a grid into a spreadsheet: Ctrl+C and the context menu's "&Copy" put the
/// selected cells, or the whole grid with its headings when nothing is selected, on the
/// clipboard as tab-separated text, one line a row.
namespace GridCopy {

/// Installs the shortcut and the context menu on the view.
void install(QAbstractItemView* view);

/// The text a copy puts on the clipboard: the selected cells' rectangle, or every cell with
/// the column headings first when nothing is selected. Cells are trimmed of padding blanks.
QString text(const QAbstractItemView* view);

} // namespace GridCopy
