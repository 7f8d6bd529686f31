// What every calculator window does the same way, worked through the main window's menus: the
// print frame's first focus, Tab along the rows, F1, the setup panels' Enter and Escape, and
// the car allowance's Enter and size.
#include "app/frmHelpBrowser.h"
#include "controls/NumericEntry.h"
#include "kit/CalculatorWindow.h"
#include "kit/WorkingPanel.h"
#include "report/PrintFrame.h"
#include "report/ReportPreviewWindow.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <utility>
#include <vector>

namespace {

using CalculatorKit = ProgramFixture;

/// The first page of the help document with a line that reads `heading` (-1 when none).
int pageOfHeading(const QString& pdf, const QString& heading) {
    QPdfDocument document;
    if (document.load(pdf) != QPdfDocument::Error::None)
        return -1;
    for (int page = 0; page < document.pageCount(); ++page)
        for (const QString& line : document.getAllText(page).text().split('\n'))
            if (line.trimmed() == heading)
                return page;
    return -1;
}

struct PrintCase {
    const char* command;
    const char* nameBox; ///< the name box the focus starts in; null for a frame without one
    const char* field;   ///< an input the print needs, or null
    const char* value;
};

} // namespace

// Typing a name in the print frame types the name: the focus starts in the name box (or on
// the frame's first choice), shown as when reached by Tab, and no letter or space prints.
TEST_F(CalculatorKit, ThePrintFrameOpensOnItsFirstChoiceAndTypingNeverPrints) {
    const PrintCase cases[] = {
        {"mnuAnnual", "Text1", nullptr, nullptr},
        {"mnuMonthly", "Text1", nullptr, nullptr},
        {"mnuFortNight", "Text1", nullptr, nullptr},
        {"mnuWeekly", "Text1", nullptr, nullptr},
        {"mnuDaily", "Text1", nullptr, nullptr},
        {"mnuTrelvAnn", "Text1", "numNetMonSalReq", "300000"},
        {"mnuTrelvMon", "Text1", "numNetMonSalReq", "30000"},
        {"mnuFTaxAnn", "Text1", "numNetMonSalReq", "300000"},
        {"mnuFTaxMon", "Text1", "numNetMonSalReq", "30000"},
        {"mnuCarAll1", "Text3", nullptr, nullptr},
        {"ZovorAzi", nullptr, nullptr, nullptr},
        {"mnuCompCar", nullptr, nullptr, nullptr},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.command);
        QWidget* form = open(c.command);
        ASSERT_NE(form, nullptr);
        if (c.field)
            type(form, c.field, c.value);
        QPushButton* print = form->findChild<QPushButton*>("cmdPrint");
        ASSERT_NE(print, nullptr);
        print->click();
        auto* frame = form->findChild<PrintFrame*>();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->isVisible());
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(frame->isAncestorOf(focused)) << focusName().toStdString();
        EXPECT_TRUE(focused->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            << "the focus is drawn";
        if (c.nameBox) {
            EXPECT_EQ(focusName(), c.nameBox);
            QTest::keyClicks(focused, "Ann Smith");
            EXPECT_EQ(frame->name(), "Ann Smith");
            EXPECT_TRUE(frame->isVisible()) << "nothing was printed";
            EXPECT_EQ(window->findChild<ReportPreviewWindow*>(), nullptr);
        } else {
            EXPECT_NE(focusName(), "cmdVR");
        }
        EXPECT_TRUE(messages.messages.isEmpty()) << messages.lastText().toStdString();
        frame->findChild<QPushButton*>("cmdCancel")->click();
        activeFrame()->close();
        settle();
    }
}

// Tab goes along the rows as the window declares them, skipping what is hidden or disabled.
TEST_F(CalculatorKit, TabFollowsTheRowsInEveryWindow) {
    for (const char* command :
         {"mnuAnnual", "mnuMonthly", "mnuFortNight", "mnuWeekly", "mnuDaily", "mnuTrelvAnn",
          "mnuTrelvMon", "mnuFTaxAnn", "mnuFTaxMon", "mnuCarAll1", "ZovorAzi", "mnuCompCar",
          "mnuLoans", "mnuLoansBuster", "mnuLoansComparison", "mnuInflationProject",
          "mnuDailyBalance"}) {
        SCOPED_TRACE(command);
        auto* form = qobject_cast<CalculatorWindow*>(open(command));
        ASSERT_NE(form, nullptr);
        if (QString(command) == "mnuCompCar") {
            // A first car makes the window's fields usable.
            form->findChild<QPushButton*>("cmdAdd")->click();
            type(form, "txtCCRegNumber", "CA 123");
        }
        QStringList expected;
        for (QWidget* control : form->rowControls()) {
            const auto* radio = qobject_cast<QRadioButton*>(control);
            // Of a group of options, Tab reaches the one chosen; a field showing a result
            // (the loan's solved figure) takes no Tab.
            if (control->isVisible() && control->isEnabled() &&
                (control->focusPolicy() & Qt::TabFocus) && (!radio || radio->isChecked()))
                expected << control->objectName();
        }
        ASSERT_GE(expected.size(), 2);
        form->findChild<QWidget*>(expected.first())->setFocus(Qt::TabFocusReason);
        QStringList walked{focusName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            press(Qt::Key_Tab);
            walked << focusName();
        }
        EXPECT_EQ(walked, expected);
        activeFrame()->close();
        settle();
    }
}

// After a refused calculation the results show 0: no figure of earlier inputs stands beside
// the new ones, on screen or hidden.
TEST_F(CalculatorKit, ARefusedFinanceCalculationLeavesNoEarlierResult) {
    struct Entry {
        const char* field;
        const char* value;
    };
    struct Case {
        const char* command;
        const char* option; ///< a choice clicked first, or null
        std::vector<Entry> solved;
        Entry refused; ///< the input that makes the calculation refuse
        std::vector<const char*> results;
    };
    const Case cases[] = {
        // "Repayment period" with the totals shown; a repayment above the principal has no
        // whole number of months.
        {"mnuLoans",
         "optLoanCalc(2)",
         {{"numPrinAmount", "100000"}, {"numIntRate", "10"}, {"numMonRePay", "1500"}},
         {"numPrinAmount", "1000"},
         {"numAns1", "numAns2"}},
        // An extra payment above ten repayments is not used.
        {"mnuLoansBuster",
         nullptr,
         {{"numPrinAmount", "100000"},
          {"numPeriod", "60"},
          {"numIntRate", "10"},
          {"numXtraPay", "500"}},
         {"numXtraPay", "22000"},
         {"numXPeriod", "numXMonRep", "numXTotInt", "numXTotRep", "numTotSaving"}},
        // A future cost too large to show leaves its hidden field empty of the earlier one.
        {"mnuInflationProject",
         nullptr,
         {{"numPresCost", "1000"}, {"numPeriod", "40"}, {"numInflaRate", "40"}},
         {"numPresCost", "100000"},
         {"numFutCost"}},
    };
    messages.expectMessages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QWidget* form = open(c.command);
        ASSERT_NE(form, nullptr);
        if (c.option)
            form->findChild<QRadioButton*>(c.option)->click();
        if (QString(c.command) == "mnuLoans")
            form->findChild<QPushButton*>("cmdFinCharges")->click();
        for (const Entry& entry : c.solved)
            type(form, entry.field, entry.value);
        form->findChild<QPushButton*>("cmdCalculate")->click();
        for (const char* name : c.results)
            ASSERT_NE(form->findChild<NumericEntry*>(name)->value(), 0) << name << " solved";
        const qsizetype said = messages.messages.size();
        type(form, c.refused.field, c.refused.value);
        form->findChild<QPushButton*>("cmdCalculate")->click();
        if (QString(c.command) != "mnuInflationProject") {
            EXPECT_EQ(messages.messages.size(), said + 1) << "the refusal is said";
        }
        for (const char* name : c.results)
            EXPECT_EQ(form->findChild<NumericEntry*>(name)->value(), 0) << name;
        activeFrame()->close();
        settle();
    }
}

// A window opens ready to type: the focus is in the first field of its rows that takes it.
TEST_F(CalculatorKit, EveryWindowOpensOnItsFirstRow) {
    for (QAction* command : calculatorCommands()) {
        SCOPED_TRACE(command->objectName().toStdString());
        command->trigger();
        settle();
        ASSERT_NE(activeFrame(), nullptr);
        auto* form = qobject_cast<CalculatorWindow*>(activeFrame()->widget());
        ASSERT_NE(form, nullptr);
        QString first;
        for (QWidget* control : form->rowControls())
            if (control->isVisible() && control->isEnabled() &&
                (control->focusPolicy() & Qt::TabFocus)) {
                first = control->objectName();
                break;
            }
        // The company car's fields wait for a first car: "&Add" makes it.
        if (first.isEmpty() && command->objectName() == "mnuCompCar")
            first = "cmdAdd";
        ASSERT_FALSE(first.isEmpty());
        EXPECT_EQ(focusName(), first);
        activeFrame()->close();
        settle();
    }
}

// A calculator opened through its menu over another is the active window with the focus in
// it, whether the main window then arranges its windows (cascade, the company car's width) or
// not.
TEST_F(CalculatorKit, TheWindowJustOpenedOverAnotherIsActiveWithTheFocus) {
    const std::pair<const char*, const char*> cases[] = {
        {"mnuCompCar", "frmCompCar"}, {"mnuCarAll1", "frmCarAll1"}, {"mnuLoans", "frmLoans"}};
    for (const auto& [command, name] : cases) {
        SCOPED_TRACE(command);
        ASSERT_NE(open("mnuLoansComparison"), nullptr);
        settle();
        window->findChild<QAction*>(command)->trigger();
        ASSERT_NE(activeFrame(), nullptr);
        EXPECT_EQ(activeFrame()->widget()->objectName(), name) << "at once";
        settle();
        ASSERT_NE(activeFrame(), nullptr);
        QWidget* form = activeFrame()->widget();
        EXPECT_EQ(form->objectName(), name);
        EXPECT_TRUE(form->isAncestorOf(QApplication::focusWidget())) << focusName().toStdString();
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            sub->close();
        settle();
    }
}

// The company car window is wider than the main window's area even with its working at its
// narrowest: F2 scrolls the area so that the working just opened is in sight.
TEST_F(CalculatorKit, TheWorkingOpenedPastTheAreasEdgeComesIntoSight) {
    QWidget* form = open("mnuCompCar");
    ASSERT_NE(form, nullptr);
    window->showNormal();
    window->resize(1280, 1000);
    settle();
    press(Qt::Key_F2);
    settle();
    auto* panel = form->findChild<WorkingPanel*>();
    ASSERT_TRUE(panel && panel->isVisible());
    QWidget* viewport = window->mdiArea()->viewport();
    const QRect shown(panel->mapTo(viewport, QPoint(0, 0)), panel->size());
    EXPECT_TRUE(viewport->rect().contains(shown))
        << "the working lies at " << shown.left() << ".." << shown.right() << " x " << shown.top()
        << ".." << shown.bottom() << " in an area " << viewport->width() << " x "
        << viewport->height();
}

TEST_F(CalculatorKit, CompanyCarOpensOnTheRegistrationOnceACarShows) {
    QWidget* form = open("mnuCompCar");
    form->findChild<QPushButton*>("cmdAdd")->click();
    type(form, "txtCCRegNumber", "CA 123");
    activeFrame()->close();
    settle();
    open("mnuCompCar");
    EXPECT_EQ(focusName(), "txtCCRegNumber");
}

TEST_F(CalculatorKit, CompanyCarTabGoesFromTheYearToThePrice) {
    QWidget* form = open("mnuCompCar");
    form->findChild<QPushButton*>("cmdAdd")->click();
    type(form, "txtCCRegNumber", "CA 123");
    form->findChild<QWidget*>("txtYearOfManfact")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "numCCPrice");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "chkMaintIncluded");
}

// F1 opens the help at the window's own section; the tax checks show their information.
TEST_F(CalculatorKit, F1OpensTheHelpAtTheWindowsOwnSection) {
    const QString pdf = folder.file("tl2022Help.pdf");
    for (QAction* command : calculatorCommands()) {
        SCOPED_TRACE(command->objectName().toStdString());
        command->trigger();
        ASSERT_NE(activeFrame(), nullptr);
        auto* form = qobject_cast<CalculatorWindow*>(activeFrame()->widget());
        ASSERT_NE(form, nullptr);
        if (!form->isAncestorOf(QApplication::focusWidget()))
            form->findChild<QPushButton*>("cmdCalculate")->setFocus(Qt::TabFocusReason);
        if (QWidget* info = form->findChild<QWidget*>("fraInfo_One")) {
            press(Qt::Key_F1);
            EXPECT_TRUE(info->isVisible());
            press(Qt::Key_Escape);
            EXPECT_FALSE(info->isVisible());
        } else {
            const int page = pageOfHeading(pdf, form->helpSection());
            ASSERT_GE(page, 0) << "the help has a section on the window";
            press(Qt::Key_F1);
            frmHelpBrowser* help = window->helpBrowser();
            ASSERT_NE(help, nullptr);
            EXPECT_TRUE(help->isVisible());
            EXPECT_EQ(help->findChild<QPdfView*>()->pageNavigator()->currentPage(), page);
            help->close();
            settle();
            window->activateWindow();
            QApplication::setActiveWindow(window.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        activeFrame()->close();
        settle();
    }
}

// The setup panel: Enter is its "O&K" (the choices are saved), Escape leaves them as they were.
TEST_F(CalculatorKit, SetupPanelsTakeEnterAsTheirOkAndEscapeAsCancel) {
    for (const char* command : {"mnuMonthly", "mnuTrelvAnn"}) {
        SCOPED_TRACE(command);
        QWidget* form = open(command);
        form->findChild<QPushButton*>("cmdSettings")->click();
        QWidget* setup = form->findChild<QWidget*>("fraSetup");
        ASSERT_TRUE(setup->isVisible());
        auto* uif = setup->findChild<QLineEdit*>("numEmpEUIF");
        const QString before = uif->text();
        type(setup, "numEmpEUIF", "3");
        press(Qt::Key_Escape);
        EXPECT_FALSE(setup->isVisible());
        EXPECT_TRUE(form->findChild<QPushButton*>("cmdCalculate")->isEnabled());
        form->findChild<QPushButton*>("cmdSettings")->click();
        EXPECT_EQ(uif->text(), before) << "Escape put the value back";

        type(setup, "numEmpEUIF", "2");
        press(Qt::Key_Return);
        EXPECT_FALSE(setup->isVisible()) << "Enter confirmed the panel";
        form->findChild<QPushButton*>("cmdSettings")->click();
        EXPECT_EQ(uif->text().trimmed(), "2.000");
        press(Qt::Key_Escape);
        activeFrame()->close();
        settle();
    }
}

// Enter calculates wherever the focus is, on "&OK" too: pressing it twice keeps the window.
TEST_F(CalculatorKit, EnterTwiceNeverClosesTravelAllowance) {
    QWidget* form = open("mnuCarAll1");
    type(form, "silgEdit1", "300000");
    type(form, "silgEdit2", "120000");
    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), "cmdOk");
    press(Qt::Key_Return);
    settle();
    ASSERT_EQ(openCount(), 1) << "the second Enter calculated again";
    EXPECT_EQ(focusName(), "cmdOk");
    press(Qt::Key_Space); // Space presses the button with the focus
    settle();
    EXPECT_EQ(openCount(), 0);
}

// Reopened on the actual-cost layout and switched to the deemed one, the window takes the
// size of the layout it shows.
TEST_F(CalculatorKit, TravelAllowanceTakesTheSizeOfTheLayoutItShows) {
    state.travel.recordKept = 1;
    QWidget* form = open("mnuCarAll1");
    QMdiSubWindow* frame = activeFrame();
    form->findChild<QRadioButton*>("Option3")->click(); // "&No": the deemed costs
    ASSERT_TRUE(form->findChild<QWidget*>("deemedResults")->isVisible());
    EXPECT_EQ(form->size(), form->sizeHint());
    EXPECT_TRUE(frame->contentsRect().contains(form->geometry()))
        << "the frame shows the whole window";
}
