#pragma once

#include <QString>
#include <QTextBlock>

class QTextDocument;

/// A long list of rows in a report (an amortisation schedule of 600 months), laid out as one
/// paragraph a row with its cells set at tab stops: a table of thousands of cells takes many
/// times longer to lay out and to print.
///
/// A layout marks the list's heading paragraph with `-qt-user-state: 1`, each row's paragraph
/// with `-qt-user-state: 2`, and gives every such paragraph its tab stops in `-trelvan-tabs`:
/// `center 54 right 250` sets a tab centred at 54 px and one right-aligned at 250 px from the
/// paragraph's left. Its cells are separated by tabs (`&#9;`), kept by `white-space: pre`.
/// The heading is repeated at the top of every page the rows run onto.
///
/// The same tab stops set out a block that stands whole on one page (a company car's heading and
/// figures): its first paragraph marked `-qt-user-state: 3`, each one after it in the block `4`.
namespace ReportRowList {

constexpr int kHeading = 1;
constexpr int kRow = 2;
constexpr int kBlockStart = 3;
constexpr int kBlockLine = 4;

/// Gives every marked paragraph the tab stops its HTML declared, in the order of the text. A
/// layout whose marked paragraphs and declarations do not pair up keeps the default tabs.
void setTabStops(QTextDocument& document, const QString& html);

/// The last of the first `rows` rows under a list's heading (the heading when it has none).
QTextBlock lastOfFirstRows(const QTextBlock& heading, int rows);

/// The last paragraph of the block kept whole that `start` begins (`start` when it is alone).
QTextBlock lastOfBlock(const QTextBlock& start);

/// Repeats each list's heading at the top of every page its rows run onto after the first. The
/// document is laid out whole before this is called.
void repeatHeadings(QTextDocument& document);

} // namespace ReportRowList
