// trelvan-calc --pdf for the financial calculators: the report's figures come back from the
// PDF text, and the printouts with charts carry their pictures.
#include "cli/CliTestSupport.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

using CliTestSupport::run;

namespace {

QString pdfText(const QString& path) {
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return {};
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text() + "\n";
    return text.remove(QRegularExpression("\\s"));
}

/// How many pictures the PDF file holds.
int imagesIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return int(file.readAll().count("/Subtype /Image"));
}

struct PdfCase {
    std::vector<std::string> arguments;
    std::vector<const char*> expected; ///< without blanks
    int images;
};

} // namespace

TEST(FinancePdf, EachCommandPrintsItsReport) {
    const std::vector<PdfCase> cases = {
        {{"loan", "--principal", "100000", "--period", "240", "--rate", "10"},
         {"Monthlyrepayment", "100000.00", "965.02", "TotalInterest", "131605.19"},
         0},
        {{"amortise", "--principal", "10000", "--period", "25", "--rate", "12", "--schedule",
          "annual"},
         {"Amortisationschedule", "Year", "Capitalpayment"},
         2},
        {{"amortise", "--principal", "10000", "--period", "25", "--rate", "12"},
         {"Month", "25"},
         2},
        {{"buster", "--principal", "100000", "--period", "240", "--rate", "10", "--extra", "500"},
         {"LoanBuster", "Totalsaving", "965.02"},
         0},
        {{"compare", "--amount", "1000000", "--rate", "10"},
         {"LoanComparison", "5yrs.", "30yrs.", "21247.04"},
         1},
        {{"inflation", "--cost", "1000", "--years", "10", "--rate", "5"},
         {"Inflationprojection", "1629"},
         0},
        {{"daily-balance", "--capital", "100000", "--start", "01/03/2022", "--end", "28/02/2023",
          "--rate", "10"},
         {"DailyBalanceCalculation", "01/03/2022", "28/02/2023", "364", "9972.60"},
         0},
    };
    for (const PdfCase& c : cases) {
        TestProgramFolder folder;
        const QString pdf = folder.file("out.pdf");
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--pdf", pdf.toStdString()});
        const auto result = run(arguments, folder.path().toStdString());
        ASSERT_EQ(result.status, 0) << c.arguments[0] << ": " << result.err;
        const QString text = pdfText(pdf);
        for (const char* expected : c.expected)
            EXPECT_TRUE(text.contains(expected))
                << c.arguments[0] << ": " << expected << " not in:\n"
                << text.toStdString();
        EXPECT_EQ(imagesIn(pdf), c.images) << c.arguments[0];
    }
}
