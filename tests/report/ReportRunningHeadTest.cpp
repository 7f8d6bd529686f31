// The head of the pages after the first: the report's heading, whom it is for and "continued",
// so a loose second page still says what it belongs to. Read back from the PDF, page by page.
#include "report/ReportDocument.h"
#include "report/ReportTestSupport.h"
#include "support/TestProgramFolder.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace ReportTestSupport;

namespace {

/// A layout long enough for three pages, for the person `forText` (no declaration when null).
QString longLayout(const char* forText) {
    QString html = QStringLiteral("<html><title>Monthly Check</title>");
    if (forText)
        html += QStringLiteral("<meta name=\"trelvan-for\" content=\"%1\">").arg(forText);
    html += QStringLiteral("<body><p>First page text</p>");
    for (int line = 1; line <= 150; ++line)
        html += QStringLiteral("<p>Working line %1</p>").arg(line);
    return html + QStringLiteral("</body></html>");
}

QStringList pagesOf(const ReportDocument& document, TestProgramFolder& folder) {
    const QString pdf = folder.file("long.pdf");
    EXPECT_TRUE(document.writePdf(pdf).isEmpty());
    // Without blanks: the PDF reader breaks the lines of a page at odd places.
    return squeezed(pdfText(pdf).replace(QChar('\f'), QChar('|'))).split('|');
}

} // namespace

TEST(ReportRunningHead, EveryPageAfterTheFirstCarriesTheTitleTheNameAndContinued) {
    TestProgramFolder folder;
    // As the filled-in layout gives it: what the clerk typed, escaped.
    const ReportDocument document(longLayout("For: T. Mokoena &amp; O&apos;Neill"),
                                  "Monthly - To export printout click on the suitcase button",
                                  QDate(2023, 2, 1));
    ASSERT_GE(document.pageCount(), 3);
    EXPECT_EQ(document.personNamed(), "For: T. Mokoena & O'Neill");
    const QStringList pages = pagesOf(document, folder);
    ASSERT_GE(pages.size(), 3);
    EXPECT_FALSE(pages[0].contains("continued")) << "the first page has its own heading";
    for (int page = 1; page < document.pageCount(); ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_TRUE(
            pages[page].contains(squeezed("Monthly Check \u2014 For: T. Mokoena & O'Neill")))
            << pages[page].toStdString();
        EXPECT_TRUE(pages[page].contains("continued"));
        EXPECT_FALSE(pages[page].contains("Toexport")) << "no preview instructions on paper";
    }
}

TEST(ReportRunningHead, ALayoutNamingNobodyGetsItsHeadingAndAnAfrikaansOneSaysVervolg) {
    TestProgramFolder folder;
    const ReportDocument english(longLayout(nullptr), "Loan - To export printout", QDate());
    EXPECT_TRUE(english.personNamed().isEmpty());
    EXPECT_EQ(english.runningHeadLeft(1), "Monthly Check");
    EXPECT_EQ(english.runningHeadLeft(0), "") << "nothing above the first page";
    const ReportDocument afrikaans(longLayout("Vir : J. Botha"), "Maandeliks", QDate(), {},
                                   PrintLanguage::Afrikaans);
    const QStringList pages = pagesOf(afrikaans, folder);
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(squeezed("Monthly Check \u2014 Vir : J. Botha")))
        << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("vervolg"));
}
