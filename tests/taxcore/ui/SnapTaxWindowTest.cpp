// ZovorAzi as a user works it: typing an income and an age, Calculate, coming back to the
// window, and printing.
#include "calcstate/SharedCalcState.h"
#include "controls/MessageRecorder.h"
#include "controls/NumericEntry.h"
#include "report/PrintFrame.h"
#include "report/ReportPreviewWindow.h"
#include "report/ReportRenderer.h"
#include "report/ReportRunner.h"
#include "support/TestProgramFolder.h"
#include "taxcore/ui/frmSnapTax.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct SnapTaxFixture : ::testing::Test {
    TestProgramFolder folder;
    SharedCalcState state;
    MessageRecorder messages;
    ReportRunner runner{folder.path()};
    CalculatorContext context{state, runner, folder.path()};
    std::unique_ptr<frmSnapTax> window;

    void SetUp() override {
        state.paths.reportDatabase = folder.reportDatabase().toStdString();
        state.paths.settingsDatabase = folder.settingsDatabase().toStdString();
        window = std::make_unique<frmSnapTax>(context);
        window->show();
    }

    NumericEntry* field(int index) {
        return window->findChild<NumericEntry*>(QStringLiteral("sidbEdit1(%1)").arg(index));
    }

    void type(int index, const QString& text) {
        NumericEntry* f = field(index);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }

    void calculateFor(const QString& income, const QString& age) {
        type(0, income);
        type(1, age);
        window->findChild<QPushButton*>("cmdCalculate")->click();
    }

    /// The one record of the snaptax table, field by field.
    QVariantMap snaptaxRecord() {
        QVariantMap record;
        {
            auto db = QSqlDatabase::addDatabase("QSQLITE", "snaptax-check");
            db.setDatabaseName(folder.reportDatabase());
            EXPECT_TRUE(db.open());
            QSqlQuery query("SELECT * FROM snaptax", db);
            EXPECT_TRUE(query.next());
            for (const char* name : {"AGE", "TAXINCOME", "TOTTAX", "TAXCOM4", "AVRATE", "REBATE",
                                     "TAXCOM4/2", "TPName"})
                record.insert(name, query.value(name));
        }
        QSqlDatabase::removeDatabase("snaptax-check");
        return record;
    }
};

struct Expected {
    const char* income;
    const char* age;
    double totalTax;
    double rebate;
    double commitment;
    double averageBefore;
    double averageAfter;
};

} // namespace

TEST_F(SnapTaxFixture, WorkedSumsToTheCent) {
    const Expected cases[] = {
        {"0", "40", 0, 16425, 0, 18, 0},
        {"90000", "40", 16200, 16425, 0, 18, 0},
        {"500000", "40", 119830, 16425, 103405, 23.966, 20.681},
        {"500000", "65", 119830, 25425, 94405, 23.966, 18.881},
        {"500000", "75", 119830, 28422, 91408, 23.966, 18.2816},
        {"226001", "64", 40680.26, 16425, 24255.26, 40680.26 / 226001 * 100,
         24255.26 / 226001 * 100},
    };
    for (const Expected& c : cases) {
        calculateFor(c.income, c.age);
        SCOPED_TRACE(std::string(c.income) + " at " + c.age);
        EXPECT_NEAR(field(5)->value(), c.totalTax, 1e-6);
        EXPECT_NEAR(field(6)->value(), c.rebate, 1e-9);
        EXPECT_NEAR(field(7)->value(), c.commitment, 1e-6);
        EXPECT_NEAR(field(8)->value(), c.averageBefore, 1e-9);
        EXPECT_NEAR(field(9)->value(), c.averageAfter, 1e-9);
        EXPECT_NEAR(state.incomeTax.taxCommitment, c.commitment, 1e-6);
    }
    EXPECT_EQ(field(8)->text(), " 18.0");
    EXPECT_EQ(field(5)->text(), " 40680");
}

TEST_F(SnapTaxFixture, ShowsTheBracketMakeUp) {
    calculateFor("500000", "40");
    EXPECT_EQ(field(2)->value(), 115762);
    EXPECT_EQ(field(3)->value(), 36);
    EXPECT_NEAR(field(4)->value(), 4068, 1e-9);
    for (int i = 2; i < 10; ++i)
        EXPECT_TRUE(field(i)->isReadOnly()) << i;
}

TEST_F(SnapTaxFixture, TypingSetsTheStateButDoesNotRecalculate) {
    calculateFor("500000", "40");
    type(0, "90000");
    type(1, "64");
    EXPECT_EQ(state.incomeTax.taxableIncome, 90000);
    EXPECT_EQ(state.zovorAzi.printTaxableIncome, 90000);
    EXPECT_EQ(state.zovorAzi.age, 64);
    EXPECT_NEAR(field(5)->value(), 119830, 1e-6);
}

TEST_F(SnapTaxFixture, ACommaIsTheDecimalSeparatorAndARefusedCharacterIsToldAtTheField) {
    // 450000,75 is R450 000.75, never R45 000 075.
    calculateFor("450000,75", "40");
    EXPECT_EQ(state.incomeTax.taxableIncome, 450000.75);
    EXPECT_TRUE(field(0)->note().isEmpty());
    const double taxOn450000 = field(5)->value();

    // A letter, a second separator, a decimal in the whole-year age: each is refused where it
    // was typed, said in the note beside the field, the field marked, and what was typed on is
    // held back (3o0000 is never R30 000); no message box.
    const struct {
        int field;
        const char* typed;
        const char* text;
        const char* note;
    } refused[] = {
        {0, "3o0000", "3", "\"o\" refused: digits and one decimal comma or point only"},
        {0, "1,5.0", "1,5", "\".\" refused: one decimal comma or point only"},
        {1, "4,5", "4", "\",\" refused: a whole number only, no decimals"},
    };
    for (const auto& c : refused) {
        type(c.field, c.typed);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(field(c.field)->text(), c.text);
        EXPECT_EQ(field(c.field)->note(), c.note);
        EXPECT_TRUE(field(c.field)->isMarkedRefused());
        auto* note = window->findChild<QLabel*>(field(c.field)->objectName() + "Note");
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
    }
    EXPECT_TRUE(messages.messages.isEmpty());

    // Return after the refusal takes the note away and calculates nothing; the next does.
    QTest::keyClick(field(1), Qt::Key_Return);
    EXPECT_NEAR(field(5)->value(), taxOn450000, 1e-9) << "nothing worked on what was left";
    EXPECT_FALSE(field(1)->isMarkedRefused());
    window->findChild<QPushButton*>("cmdCalculate")->click();
    EXPECT_EQ(state.incomeTax.taxableIncome, 1.5);
    EXPECT_EQ(state.zovorAzi.age, 4);
}

TEST_F(SnapTaxFixture, TextThatIsNoNumberReadsAsZero) {
    type(0, "."); // no digit; letters cannot be typed at all
    window->findChild<QPushButton*>("cmdCalculate")->click();
    EXPECT_EQ(state.incomeTax.taxableIncome, 0);
    EXPECT_EQ(field(8)->value(), 18);
    EXPECT_FALSE(field(8)->text().contains("nan"));
}

TEST_F(SnapTaxFixture, ReopenedWindowShowsTheStateFreshlyCalculated) {
    calculateFor("353100", "70");
    window.reset();
    state.incomeTax.totalTax = 0; // as "Initialise All" leaves it
    state.incomeTax.taxCommitment = 0;
    frmSnapTax again(context);
    auto* income = again.findChild<NumericEntry*>("sidbEdit1(0)");
    EXPECT_EQ(income->value(), 353100);
    EXPECT_EQ(again.findChild<NumericEntry*>("sidbEdit1(1)")->value(), 70);
    EXPECT_NEAR(again.findChild<NumericEntry*>("sidbEdit1(5)")->value(), 73726, 1e-6);
    EXPECT_NEAR(state.incomeTax.taxCommitment, 73726 - 25425, 1e-6);
}

TEST(SnapTaxActivation, ComingBackToTheWindowRecalculates) {
    TestProgramFolder folder;
    SharedCalcState state;
    ReportRunner runner(folder.path());
    CalculatorContext context{state, runner, folder.path()};
    QMdiArea area;
    auto* snap = new frmSnapTax(context);
    QMdiSubWindow* snapWindow = area.addSubWindow(snap);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.show();
    snapWindow->show();
    other->show();
    area.setActiveSubWindow(other);
    state.incomeTax.taxableIncome = 226000;
    state.zovorAzi.age = 30;
    area.setActiveSubWindow(snapWindow);
    EXPECT_NEAR(snap->findChild<NumericEntry*>("sidbEdit1(5)")->value(), 40680, 1e-6);
}

TEST_F(SnapTaxFixture, PrintCalculatesFirstSoTheTaxBelongsToItsIncome) {
    calculateFor("500000", "40");
    type(0, "600000"); // typed, not calculated: Print must not put it beside the old tax
    window->findChild<QPushButton*>("cmdPrint")->click();
    auto* frame = window->findChild<PrintFrame*>("Frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    frame->findChild<QPushButton*>("cmdVR")->click();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.lastText().toStdString();

    const QVariantMap record = snaptaxRecord();
    EXPECT_EQ(record["AGE"].toInt(), 40);
    EXPECT_EQ(record["TAXINCOME"].toDouble(), 600000);
    EXPECT_NEAR(record["TOTTAX"].toDouble(), 155830, 1e-6);
    EXPECT_NEAR(record["TAXCOM4"].toDouble(), 139405, 1e-6);
    EXPECT_NEAR(record["TAXCOM4/2"].toDouble(), 139405 / 12.0, 1e-6);
    EXPECT_NEAR(field(7)->value(), 139405, 1e-6) << "the window shows what was printed";
    EXPECT_EQ(state.printDestination, 0);
    ASSERT_NE(runner.lastPreviewWindow(), nullptr);
    EXPECT_EQ(runner.lastPreviewWindow()->windowTitle(),
              "ZovorAzi - To export printout click on the suitcase button or goto Help");
    runner.lastPreviewWindow()->close();
}

TEST_F(SnapTaxFixture, PrintoutShowsTheWorkedSum) {
    calculateFor("500000", "40");
    window->findChild<QPushButton*>("cmdPrint")->click();
    window->findChild<PrintFrame*>("Frame1")->findChild<QPushButton*>("cmdVR")->click();
    if (runner.lastPreviewWindow())
        runner.lastPreviewWindow()->close();

    const QString pdf = folder.file("zovorazi.pdf");
    const QString error = ReportRenderer::renderPdf(folder.file("snaptep.rpt"),
                                                    folder.reportDatabase(), pdf, "ZovorAzi");
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text();
    for (const char* expected :
         {"ZovorAzi", "Taxable Income", "500 000", "115 762", "4 068", "119 830", "16 425",
          "103 405", "Average rate before rebates", "24.0", "20.7"})
        EXPECT_TRUE(text.contains(expected)) << expected << " missing from:\n"
                                             << text.toStdString();
}

TEST_F(SnapTaxFixture, CancelHidesTheFrameAndWritesNothing) {
    calculateFor("500000", "40");
    window->findChild<QPushButton*>("cmdPrint")->click();
    auto* frame = window->findChild<PrintFrame*>("Frame1");
    frame->findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(snaptaxRecord()["TAXINCOME"].toDouble(), 0);
}

TEST_F(SnapTaxFixture, AFigurePastItsLimitIsRefusedWithTheMessageAndNeverCut) {
    struct Case {
        int field;
        const char* typed;
        double kept; ///< what the field holds and shows: the typing before the refused key
        const char* title;
    };
    const Case cases[] = {
        {0, "999999999999", 99999999999, "Incorrect Taxable Income"},
        {1, "250", 25, "Incorrect Age"},
    };
    messages.expectMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.messages.clear();
        type(c.field, c.typed);
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].title, c.title);
        EXPECT_EQ(field(c.field)->textValue(), c.kept) << "the refused keystroke never showed";
        EXPECT_EQ(field(c.field)->value(), c.kept);

        // Enter calculates what the field shows, and the field goes on showing it.
        QTest::keyClick(field(c.field), Qt::Key_Return);
        EXPECT_EQ(field(c.field)->textValue(), c.kept);
        EXPECT_EQ(messages.messages.size(), 1);
    }
    EXPECT_EQ(state.incomeTax.taxableIncome, 99999999999);
    EXPECT_EQ(state.zovorAzi.age, 25);
    EXPECT_GT(field(7)->value(), 0.44 * 99999999999) << "the tax of the figure shown";
}

TEST_F(SnapTaxFixture, ANegativeIncomeOrAnAgeAbove120IsToldWithTheFocusInTheField) {
    messages.expectMessages();
    calculateFor("500000", "40");
    messages.messages.clear();

    calculateFor("-100000", "40");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, "Incorrect Taxable Income");
    EXPECT_EQ(messages.messages[0].text,
              "\"Taxable Income\" cannot be negative: please enter an amount of 0 or more.");
    EXPECT_EQ(field(0)->value(), -100000) << "the figure stays as typed, never cut";
    EXPECT_EQ(window->focusWidget(), field(0));
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(field(i)->value(), 0) << "no result of the earlier income stays beside it: " << i;

    // The age field takes no more than 120: the 0 of 150 is refused with the message.
    messages.messages.clear();
    type(0, "500000");
    type(1, "150");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, "Incorrect Age");
    EXPECT_EQ(messages.messages[0].text, "Please enter an age between 0 and 120 years.");
    EXPECT_EQ(field(1)->value(), 15);
    EXPECT_EQ(window->focusWidget(), field(1));
}

TEST_F(SnapTaxFixture, ThePrintoutNamesTheTaxpayerTypedInThePrintFrame) {
    calculateFor("500000", "40");
    window->findChild<QPushButton*>("cmdPrint")->click();
    auto* frame = window->findChild<PrintFrame*>("Frame1");
    ASSERT_NE(frame, nullptr);
    auto* name = frame->findChild<QLineEdit*>("Text1");
    ASSERT_NE(name, nullptr) << "the print frame takes a name";
    QTest::keyClicks(name, "Thandi O'Neill");
    EXPECT_EQ(name->text().toStdString(), "Thandi O'Neill");
    frame->findChild<QPushButton*>("cmdVR")->click();
    if (runner.lastPreviewWindow())
        runner.lastPreviewWindow()->close();
    EXPECT_EQ(snaptaxRecord()["TPName"].toString(), "Thandi O'Neill");

    const QString pdf = folder.file("zovorazi-named.pdf");
    const QString error = ReportRenderer::renderPdf(folder.file("snaptep.rpt"),
                                                    folder.reportDatabase(), pdf, "ZovorAzi");
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    const QString text = document.getAllText(0).text();
    EXPECT_TRUE(text.contains("For: Thandi O'Neill")) << text.toStdString();
}
