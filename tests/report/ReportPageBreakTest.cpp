// Where the pages of a report break: a heading never stands alone at a page's foot.
#include "ReportTestSupport.h"
#include "report/ReportDocument.h"
#include "report/ReportPage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReportPageBreak, AHeadingStartsThePageOfItsText) {
    // A block of exact height above the heading puts it at every height of the page's last
    // tenth, its very foot included.
    QImage block(1, 1, QImage::Format_RGB32);
    block.fill(Qt::white);
    QTemporaryDir folder;
    const int pageHeight = int(ReportPage::kBodyHeight);
    for (int above = pageHeight - 100; above < pageHeight; above += 4) {
        const QString html =
            QStringLiteral("<p><img src=\"chart:block\" width=\"1\" height=\"%1\"></p>"
                           "<h3>Lonely heading</h3><p>The text of the heading.</p>")
                .arg(above);
        const QString pdf = folder.filePath(QStringLiteral("report%1.pdf").arg(above));
        const ReportDocument report(html, "Breaks", QDate(2023, 2, 28), {{"block", block}});
        ASSERT_TRUE(report.writePdf(pdf).isEmpty());
        for (const QString& page : ReportTestSupport::pdfText(pdf).split(QChar('\f')))
            EXPECT_EQ(page.contains("Lonely heading"), page.contains("The text of the heading"))
                << "a block of " << above << " px above";
    }
}

// Moving headings to the next page never loses what follows them: a long report with many
// sections is printed to its last line, on as many pages as it needs.
TEST(ReportPageBreak, MovingHeadingsLosesNoText) {
    QString html;
    for (int section = 0; section < 40; ++section) {
        html += QStringLiteral("<h3>Section %1</h3><p>").arg(section);
        for (int line = 0; line < 6 * (1 + section % 3); ++line)
            html += QStringLiteral("Words of the section %1, line %2. ").arg(section).arg(line);
        html += QStringLiteral("</p>");
    }
    html += QStringLiteral("<p>The last line.</p>");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
    const ReportDocument report(html, "Long", QDate(2023, 2, 28));
    ASSERT_TRUE(report.writePdf(pdf).isEmpty());
    const QString text = ReportTestSupport::pdfText(pdf);
    EXPECT_TRUE(text.contains("Section 39")) << "pages: " << report.pageCount();
    EXPECT_TRUE(text.contains("The last line.")) << "pages: " << report.pageCount();
}
