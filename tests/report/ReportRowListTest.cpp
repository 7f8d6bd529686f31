// A row list: one paragraph a row, its cells set at the tab stops its layout declares.
#include "report/ReportRowList.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cmath>

namespace {

/// Two rows of figures of different widths, each declaring `tabs`.
QString twoRows(const QString& tabs) {
    const QString row = QStringLiteral("<p style=\"-qt-user-state: 2; -trelvan-tabs: %1; "
                                       "white-space: pre\">%2&#9;%3</p>");
    return row.arg(tabs, "Row1", "1.00") + row.arg(tabs, "Row22", "1 000 000.00");
}

/// Across the page, where each paragraph's text stands at the place `at` gives in it.
QList<double> xOf(const QString& html, int (*at)(const QTextBlock&)) {
    QTextDocument document;
    document.setHtml(html);
    ReportRowList::setTabStops(document, html);
    document.documentLayout()->documentSize();
    QList<double> xs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.layout() && block.layout()->lineCount() > 0)
            xs.append(block.layout()->lineAt(0).cursorToX(at(block)));
    return xs;
}

/// Where each paragraph's text ends.
QList<double> lineEnds(const QString& html) {
    return xOf(html, [](const QTextBlock& block) { return block.length() - 1; });
}

/// Where each paragraph's second cell starts.
QList<double> secondCellStarts(const QString& html) {
    return xOf(html, [](const QTextBlock& block) { return int(block.text().indexOf('\t')) + 1; });
}

} // namespace

TEST(ReportRowList, ARightTabEndsEveryFigureAtIt) {
    const QList<double> ends = lineEnds(twoRows("right 300"));
    ASSERT_EQ(ends.size(), 2);
    EXPECT_NEAR(ends[0], 300.0, 1.0);
    EXPECT_NEAR(ends[1], 300.0, 1.0);
}

TEST(ReportRowList, ALeftTabStartsEveryCellAtIt) {
    const QList<double> starts = secondCellStarts(twoRows("left 250"));
    ASSERT_EQ(starts.size(), 2);
    EXPECT_NEAR(starts[0], 250.0, 1.0);
    EXPECT_NEAR(starts[1], 250.0, 1.0);
}

TEST(ReportRowList, ACentreTabCentresEveryCellOnIt) {
    const QString html = twoRows("center 200");
    const QList<double> starts = secondCellStarts(html);
    const QList<double> ends = lineEnds(html);
    ASSERT_EQ(starts.size(), 2);
    ASSERT_EQ(ends.size(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_NEAR((starts[row] + ends[row]) / 2, 200.0, 1.0) << row;
}

TEST(ReportRowList, AnUnreadableDeclarationKeepsTheDefaultTabs) {
    // Each declaration the layout cannot read whole leaves every row on the default tabs: the
    // figures then end wherever their widths take them.
    for (const char* tabs : {"middle 300", "right", "right -5", "right 300 left", "right x"}) {
        SCOPED_TRACE(tabs);
        const QList<double> ends = lineEnds(twoRows(QString::fromLatin1(tabs)));
        ASSERT_EQ(ends.size(), 2);
        EXPECT_GT(std::abs(ends[1] - ends[0]), 20.0);
    }
}

TEST(ReportRowList, MarkedParagraphsWithoutTheirDeclarationsKeepTheDefaultTabs) {
    // Three marked paragraphs and two declarations: no paragraph can be paired with its own.
    const QString html =
        twoRows("right 300") + "<p style=\"-qt-user-state: 2; white-space: pre\">x&#9;2.00</p>";
    const QList<double> ends = lineEnds(html);
    ASSERT_EQ(ends.size(), 3);
    EXPECT_GT(std::abs(ends[1] - ends[0]), 20.0);
}

TEST(ReportRowList, TheLinesOfABlockKeptWholeTakeTheirTabStops) {
    // A block's first line (3) and the lines after it (4), each with its own stops, between
    // them a list's row (2): every figure ends at its own line's stop.
    const QString line = QStringLiteral("<p style=\"-qt-user-state: %1; -trelvan-tabs: right %2; "
                                        "white-space: pre-wrap\">Car&#9;%3</p>");
    const QString html = line.arg(3).arg(300).arg("1.00") + line.arg(4).arg(200).arg("10.00") +
                         line.arg(2).arg(250).arg("100.00") + line.arg(4).arg(350).arg("1 000.00");
    const QList<double> ends = lineEnds(html);
    ASSERT_EQ(ends.size(), 4);
    EXPECT_NEAR(ends[0], 300.0, 1.0);
    EXPECT_NEAR(ends[1], 200.0, 1.0);
    EXPECT_NEAR(ends[2], 250.0, 1.0);
    EXPECT_NEAR(ends[3], 350.0, 1.0);
}
