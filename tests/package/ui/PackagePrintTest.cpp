// Printing a package window: Print calculates first, the print frame takes the taxpayer's name,
// the record goes into SalPackage and the window's report is laid out; read back from a PDF.
#include "package/SalPackagePrint.h"
#include "package/ui/frmFTaxAnn.h"
#include "package/ui/frmFTaxMon.h"
#include "package/ui/frmTrelvanAnn.h"
#include "package/ui/frmTrelvanMon.h"
#include "periodic/ui/CheckWindowFixture.h"
#include "report/PrintFrame.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <functional>

namespace {

using PackagePrint = CheckWindowFixture;

struct PrintCase {
    std::function<std::unique_ptr<QWidget>(CheckWindowFixture&)> open;
    const char* reportFile;
    const char* title;
    std::vector<const char*> printed;
};

std::vector<PrintCase> printCases() {
    return {
        {[](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmTrelvanAnn>(); },
         SalPackagePrint::kGrossUpReportFile,
         SalPackagePrint::kGrossUpAnnualTitle,
         {"Trelvan Salary Package Calculation : Annual", "Net annual salary required",
          "Gross salary", "Medical beneficiaries months"}},
        {[](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmTrelvanMon>(); },
         SalPackagePrint::kGrossUpReportFile,
         SalPackagePrint::kGrossUpMonthlyTitle,
         {"Trelvan Salary Package Calculation : Monthly", "Net monthly salary required",
          "Med. aid fund beneficiaries"}},
        {[](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmFTaxAnn>(); },
         SalPackagePrint::kForwardAnnualReportFile,
         SalPackagePrint::kForwardAnnualTitle,
         {"DuzadudEve Salary Package Calculation : Annual", "Total package amount",
          "Net salary (take-home)"}},
        {[](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmFTaxMon>(); },
         SalPackagePrint::kForwardMonthlyReportFile,
         SalPackagePrint::kForwardMonthlyTitle,
         {"DuzadudEve Salary Package Calculation : Monthly", "Total package amount"}},
    };
}

QString amountText(double value) {
    // As the report shows an amount: thousands spaced, two decimals.
    return QString::number(value, 'f', 2)
        .replace(QRegularExpression("(\\d)(?=(\\d{3})+\\.)"), "\\1 ");
}

} // namespace

TEST_F(PackagePrint, EachWindowPrintsItsStatement) {
    for (const PrintCase& c : printCases()) {
        SCOPED_TRACE(c.reportFile);
        auto w = c.open(*this);
        typeAndLeave(w.get(), "numAge", "45");
        typeAndLeave(w.get(), "numNetMonSalReq", "40000");
        typeAndLeave(w.get(), "numCompCar", "250000");
        type(w.get(), "txtOtherDet(1)", "Union fees");
        typeAndLeave(w.get(), "numOtherDet(1)", "150");

        click(w.get(), "cmdPrint");
        auto* frame = w->findChild<PrintFrame*>("Frame1");
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->isVisible());
        EXPECT_FALSE(button(w.get(), "cmdCalculate")->isEnabled());
        EXPECT_FALSE(button(w.get(), "cmdSettings")->isEnabled());
        type(frame->findChild<QLineEdit*>("Text1"), "Thandi Mokoena");
        click(w.get(), "cmdVR");
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(button(w.get(), "cmdCalculate")->isEnabled());
        EXPECT_TRUE(messages.messages.isEmpty()) << messages.lastText().toStdString();
        EXPECT_EQ(runner.windowTitle(), c.title);

        const auto* window = static_cast<PackageWindow*>(w.get());
        const double gross = window->input().direction == PackageDirection::GrossUp
                                 ? window->shownResult().grossSalary
                                 : window->shownResult().takeHomePay;
        const QString text = renderedText(c.reportFile);
        for (const char* expected : c.printed)
            EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
        for (const QString& expected :
             {QStringLiteral("Thandi Mokoena"), QStringLiteral("Other Expenses :"),
              QStringLiteral("Union fees"), QStringLiteral("150.00"), amountText(gross),
              amountText(window->shownResult().totalCostToCompany),
              QStringLiteral("(plus a 'once-off' cost of R 250000 for the company car")})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                                 << text.toStdString();
        closePreview();
    }
}

TEST_F(PackagePrint, PrintRefusesAWindowWithoutResults) {
    messages.expectMessages();
    auto w = open<frmTrelvanAnn>();
    click(w.get(), "cmdPrint");
    EXPECT_FALSE(w->findChild<PrintFrame*>("Frame1")->isVisible());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.lastText().contains("calculate before printing"));
}

TEST_F(PackagePrint, CancelWritesNothingAndGivesTheButtonsBack) {
    auto w = open<frmFTaxAnn>();
    typeAndLeave(w.get(), "numNetMonSalReq", "400000");
    click(w.get(), "cmdPrint");
    click(w.get(), "cmdCancel");
    EXPECT_FALSE(w->findChild<PrintFrame*>("Frame1")->isVisible());
    EXPECT_TRUE(button(w.get(), "cmdOk")->isEnabled());
    EXPECT_DOUBLE_EQ(recordOf(folder.reportDatabase(), "SalPackage")["NetMonSal"].toDouble(), 0);
}
