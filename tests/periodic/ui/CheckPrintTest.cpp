// Printing a period check: the print panel's choices, the record written in the chosen
// language, the report run with its title, and the printout read back from a PDF.
#include "periodic/ui/CheckWindowFixture.h"
#include "periodic/ui/frmAnnual.h"
#include "periodic/ui/frmDaily.h"
#include "periodic/ui/frmFortNight.h"
#include "periodic/ui/frmMonthly.h"
#include "periodic/ui/frmWeekly.h"
#include "report/PrintFrame.h"
#include "report/ReportPreviewWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace {

using CheckPrint = CheckWindowFixture;

/// Opens the print panel, chooses the language, types the name and presses a print button.
void printFrom(QWidget* w, bool afrikaans, const QString& name, const char* printButton = "cmdVR") {
    CheckWindowFixture::click(w, "cmdPrint");
    auto* frame = w->findChild<PrintFrame*>("fraPrint");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isVisible());
    w->findChild<QRadioButton*>(afrikaans ? "Option2" : "Option1")->click();
    CheckWindowFixture::type(frame->findChild<QLineEdit*>("Text1"), name);
    CheckWindowFixture::click(w, printButton);
    EXPECT_FALSE(frame->isVisible());
}

struct PrintCase {
    const char* window;
    std::function<std::unique_ptr<QWidget>(CheckWindowFixture&)> open;
    const char* ageField;
    const char* table;
    const char* reportFile;
    const char* title;
    bool afrikaans;
    std::vector<const char*> printed; ///< texts the printout must show
    std::vector<const char*> absent;  ///< texts of the other language it must not show
};

std::vector<PrintCase> printCases() {
    return {
        {"annual",
         [](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmAnnual>(); },
         "silgEdit1",
         "IRP5Ann",
         "Annual.rpt",
         "Annual - To export printout click on the suitcase button or goto Help",
         true,
         {"Trelvan 2023", "Jaarlikse Inkomste", "Vir : Thandi Mokoena", "Ouderdom", "Besoldiging",
          "Mar", "Mei", "Okt", "(B.& F.W.)", "LBS", "SIBW", "500 000.00", "103 405.00",
          "01/03/2022", "28/02/2023"},
         {"Annual Check", "May", "Oct", "(E.& O.E.)", "Remuneration"}},
        {"annual",
         [](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmAnnual>(); },
         "silgEdit1",
         "IRP5Ann",
         "Annual.rpt",
         "Annual - To export printout click on the suitcase button or goto Help",
         false,
         {"Annual Check", "For : Thandi Mokoena", "Remuneration/salary", "May", "Oct", "(E.& O.E.)",
          "Total tax deduction", "103 405.00"},
         {"Jaarlikse", "Mei", "Okt"}},
        {"monthly",
         [](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmMonthly>(); },
         "silgEdit9",
         "IRP5Mon",
         "Monthly.rpt",
         "Monthly - To export printout click on the suitcase button or goto Help",
         false,
         {"Monthly Check", "For : Thandi Mokoena", "U.I.F. contribution employee", "S.D.L.",
          "500 000.00", "Start date", "31/03/2022", "(E.& O.E.)"},
         {"Maandelikse"}},
        {"monthly",
         [](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmMonthly>(); },
         "silgEdit9",
         "IRP5Mon",
         "Monthly.rpt",
         "Monthly - To export printout click on the suitcase button or goto Help",
         true,
         {"Maandelikse Inkomste", "U.I.F. bydrae werknemer", "Totaal belasting", "Begin datum",
          "(B.& F.W.)"},
         {"Monthly Check", "Start date"}},
        {"fortnightly",
         [](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmFortNight>(); },
         "silgEdit14",
         "IRP5Week",
         "FortNightly.rpt",
         "FortNightly - To export printout click on the suitcase button or goto Help",
         true,
         {"Twee Weeklikse Inkomste", "Normale twee weke", "Hierdie twee weke", "14", "(B.& F.W.)"},
         {"Fortnightly Check"}},
        {"weekly",
         [](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmWeekly>(); },
         "silgEdit14",
         "IRP5Week",
         "Weekly.rpt",
         "Weekly - To export printout click on the suitcase button or goto Help",
         false,
         {"Weekly Check", "Normal work week", "This work week", "Travel allowance", "(E.& O.E.)"},
         {"fortnight"}},
        {"daily",
         [](CheckWindowFixture& f) -> std::unique_ptr<QWidget> { return f.open<frmDaily>(); },
         "silgEdit23",
         "IRP5Day",
         "Daily.rpt",
         "Daily - To export printout click on the suitcase button or goto Help",
         true,
         {"Daaglikse Inkomste", "Reistoelae", "Totaal belasting", "(B.& F.W.)"},
         {"Daily Check"}},
    };
}

} // namespace

TEST_F(CheckPrint, EachCheckPrintsInEachLanguage) {
    for (const PrintCase& c : printCases()) {
        SCOPED_TRACE(std::string(c.window) + (c.afrikaans ? " in Afrikaans" : " in English"));
        auto w = c.open(*this);
        type(w.get(), c.ageField, "40");
        type(w.get(), w->findChild<QWidget*>("silgEdit2") ? "silgEdit2" : "numSalRemun", "500000");
        click(w.get(), "cmdCalculate");
        messages.messages.clear();

        printFrom(w.get(), c.afrikaans, "Thandi Mokoena");
        EXPECT_TRUE(messages.messages.isEmpty()) << messages.lastText().toStdString();
        EXPECT_EQ(state.printDestination, 0);
        EXPECT_TRUE(runner.reportFile().endsWith(c.reportFile))
            << runner.reportFile().toStdString();
        ASSERT_NE(runner.lastPreviewWindow(), nullptr);
        EXPECT_EQ(runner.lastPreviewWindow()->windowTitle(), c.title);
        closePreview();

        const QVariantMap record = recordOf(folder.reportDatabase(), c.table);
        EXPECT_EQ(record["AgeNum"].toInt(), 40);
        EXPECT_EQ(record["SalNum"].toDouble(), 500000);

        const QString text = renderedText(c.reportFile);
        for (const char* expected : c.printed)
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected)))
                << expected << " missing from:\n"
                << text.toStdString();
        for (const char* other : c.absent)
            EXPECT_FALSE(text.contains(QString::fromUtf8(other))) << other << " should not be in:\n"
                                                                  << text.toStdString();
    }
}

TEST_F(CheckPrint, PrintTakesTheLastCalculateNotTheFieldsSinceThen) {
    auto w = open<frmAnnual>();
    type(w.get(), "silgEdit1", "40");
    type(w.get(), "silgEdit2", "500000");
    click(w.get(), "cmdCalculate");
    type(w.get(), "silgEdit2", "600000");
    printFrom(w.get(), false, "");
    const QVariantMap record = recordOf(folder.reportDatabase(), "IRP5Ann");
    EXPECT_EQ(record["SalNum"].toDouble(), 600000) << "inputs as they stand";
    EXPECT_NEAR(record["Taxliabilitynum"].toDouble(), 103405, 1e-6) << "results of Calculate";
    EXPECT_EQ(record["Employee"].toString(), " For : ");
    EXPECT_EQ(valueOf(w.get(), "numMAns"), 103405) << "printing does not recalculate";
}

TEST_F(CheckPrint, AWeeklyPrintOverwritesTheFortnightlyRecord) {
    auto fortnight = open<frmFortNight>();
    printFrom(fortnight.get(), false, "A");
    EXPECT_EQ(recordOf(folder.reportDatabase(), "IRP5Week")["SDate"].toString(),
              "Normal fortnight");
    auto week = open<frmWeekly>();
    printFrom(week.get(), false, "B");
    const QVariantMap record = recordOf(folder.reportDatabase(), "IRP5Week");
    EXPECT_EQ(record["SDate"].toString(), "Normal work week");
    EXPECT_EQ(record["SDateNum"].toString(), "7");
    EXPECT_EQ(record["Employee"].toString(), " For : B");
}

TEST_F(CheckPrint, PrinterButtonSetsThePrinterDestination) {
    auto w = open<frmDaily>();
    printFrom(w.get(), false, "Sipho", "cmdPD");
    EXPECT_EQ(state.printDestination, 1);
    EXPECT_EQ(runner.destination(), 1);
    EXPECT_EQ(recordOf(folder.reportDatabase(), "IRP5Day")["Employee"].toString(), " For : Sipho");
}

TEST_F(CheckPrint, CancelWritesNothing) {
    auto w = open<frmMonthly>();
    click(w.get(), "cmdPrint");
    type(w.get(), "Text1", "Nobody");
    click(w.get(), "cmdCancel");
    EXPECT_FALSE(w->findChild<QWidget*>("fraPrint")->isVisible());
    EXPECT_EQ(recordOf(folder.reportDatabase(), "IRP5Mon")["Employee"].toString(), "");
    EXPECT_EQ(runner.lastPreviewWindow(), nullptr);
}

TEST_F(CheckPrint, AStoreFailureIsToldAndRunsNoReport) {
    auto w = open<frmMonthly>();
    type(w.get(), "numSalRemun", "30000");
    click(w.get(), "cmdCalculate");
    ASSERT_TRUE(QFile::remove(folder.reportDatabase()));
    printFrom(w.get(), false, "Nobody");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.last().icon, MessageIcon::Error);
    EXPECT_TRUE(messages.lastText().contains("Crysprin.db")) << messages.lastText().toStdString();
    EXPECT_EQ(runner.lastPreviewWindow(), nullptr);
    EXPECT_EQ(valueOf(w.get(), "numSalRemun"), 30000);
    EXPECT_TRUE(button(w.get(), "cmdPrint")->isEnabled());
}
