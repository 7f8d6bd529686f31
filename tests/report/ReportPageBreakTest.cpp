// Where the pages of a report break: a heading never stands alone at a page's foot.
#include "ReportTestSupport.h"
#include "report/ReportDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReportPageBreak, AHeadingStartsThePageOfItsText) {
    // Filler of every length from short of a page to past it puts the heading at each height
    // of page 1, its foot included.
    QTemporaryDir folder;
    for (int fillers = 20; fillers <= 60; ++fillers) {
        QString html;
        for (int i = 0; i < fillers; ++i)
            html += QStringLiteral("<p>Filler line %1.</p>").arg(i);
        html += QStringLiteral("<h3>Lonely heading</h3><p>The text of the heading.</p>");
        const QString pdf = folder.filePath(QStringLiteral("report%1.pdf").arg(fillers));
        ASSERT_TRUE(ReportDocument(html, "Breaks", QDate(2023, 2, 28)).writePdf(pdf).isEmpty());
        for (const QString& page : ReportTestSupport::pdfText(pdf).split(QChar('\f')))
            EXPECT_EQ(page.contains("Lonely heading"), page.contains("The text of the heading"))
                << fillers << " fillers";
    }
}
