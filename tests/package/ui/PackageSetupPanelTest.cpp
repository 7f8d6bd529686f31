// The package setup panel: the buttons it disables, the choices saved in one window and read
// by the next one opened, the gross-up windows' 27.5 rule, a field left with text that is not
// a number, and a stored rate that no option matches.
#include "package/ui/frmFTaxAnn.h"
#include "package/ui/frmFTaxMon.h"
#include "package/ui/frmTrelvanAnn.h"
#include "package/ui/frmTrelvanMon.h"
#include "periodic/ui/CheckWindowFixture.h"

#include <QLabel>
#include <QRadioButton>

namespace {

using PackageSetup = CheckWindowFixture;

QRadioButton* option(QWidget* window, const char* name) {
    auto* b = window->findChild<QRadioButton*>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
}

void openSetup(QWidget* window) {
    CheckWindowFixture::click(window, "cmdSettings");
    ASSERT_TRUE(window->findChild<QWidget*>("fraSetup")->isVisible());
}

} // namespace

TEST_F(PackageSetup, ButtonsAreDisabledWhileThePanelShowsAndOkCalculates) {
    auto w = open<frmFTaxAnn>();
    typeAndLeave(w.get(), "numNetMonSalReq", "600000");
    openSetup(w.get());
    for (const char* name : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"})
        EXPECT_FALSE(button(w.get(), name)->isEnabled()) << name;
    // Escape cancels the panel; the buttons come back.
    QTest::keyClick(w->findChild<QWidget*>("numPenContPerc"), Qt::Key_Escape);
    EXPECT_FALSE(w->findChild<QWidget*>("fraSetup")->isVisible());
    EXPECT_TRUE(button(w.get(), "cmdCalculate")->isEnabled());

    openSetup(w.get());
    click(w.get(), "cmdSetupOK");
    EXPECT_FALSE(w->findChild<QWidget*>("fraSetup")->isVisible());
    for (const char* name : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"})
        EXPECT_TRUE(button(w.get(), name)->isEnabled()) << name;
    EXPECT_GT(valueOf(w.get(), "numMAns"), 0); // OK ran Calculate
}

TEST_F(PackageSetup, ChoicesSavedInTheMonthlyForwardWindowAreReadByTheAnnualGrossUp) {
    {
        auto forward = open<frmFTaxMon>();
        openSetup(forward.get());
        // The forward windows have no 27.5 rule: 7.5 and 20.1 both stand.
        typeAndLeave(forward.get(), "numPenContPerc", "7.5");
        type(forward.get(), "numPenPercentage", "20.1");
        typeAndLeave(forward.get(), "numEmpEUIF", "0.5");
        typeAndLeave(forward.get(), "numUIFLimit", "15000");
        option(forward.get(), "optTAIncRate20")->click();
        option(forward.get(), "optCompCarFBRate20")->click();
        option(forward.get(), "optCompCarMPYes")->click();
        click(forward.get(), "cmdSetupOK");
    }
    const QVariantMap record = setupRecord();
    EXPECT_DOUBLE_EQ(record["PensionCont"].toDouble(), 7.5);
    EXPECT_DOUBLE_EQ(record["EmployerPenCont"].toDouble(), 20.1);
    EXPECT_DOUBLE_EQ(record["EmployeeUIF"].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(record["UIFLimit"].toDouble(), 15000);
    EXPECT_DOUBLE_EQ(record["TAIncRate8020"].toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(record["CompCarFBRate8020"].toDouble(), 0.2);
    EXPECT_TRUE(record["CompCarMPYesNo"].toBool());

    // A gross-up window opened now reads them, the sum above 27.5 included: the rule is not
    // applied to what was loaded.
    auto grossUp = open<frmTrelvanAnn>();
    EXPECT_DOUBLE_EQ(grossUp->standingChoices().pensionCont, 7.5);
    EXPECT_DOUBLE_EQ(grossUp->standingChoices().employerPenCont, 20.1);
    EXPECT_DOUBLE_EQ(valueOf(grossUp.get(), "numPenPercentage"), 20.1);
    EXPECT_TRUE(option(grossUp.get(), "optTAIncRate20")->isChecked());
    EXPECT_TRUE(option(grossUp.get(), "optCompCarMPYes")->isChecked());
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.lastText().toStdString();
}

TEST_F(PackageSetup, GrossUpFundPercentagesAboveTwentySevenAndAHalfBothBecomeZero) {
    auto w = open<frmTrelvanMon>();
    openSetup(w.get());
    typeAndLeave(w.get(), "numPenContPerc", "7.5");
    typeAndLeave(w.get(), "numPenPercentage", "20");
    EXPECT_DOUBLE_EQ(w->standingChoices().pensionCont, 7.5); // 27.5 exactly stands
    EXPECT_DOUBLE_EQ(w->standingChoices().employerPenCont, 20);

    type(w.get(), "numPenPercentage", "20.1");
    EXPECT_DOUBLE_EQ(w->standingChoices().pensionCont, 0);
    EXPECT_DOUBLE_EQ(w->standingChoices().employerPenCont, 0);
    EXPECT_DOUBLE_EQ(valueOf(w.get(), "numPenContPerc"), 0);
    EXPECT_TRUE(messages.messages.isEmpty());
    click(w.get(), "cmdSetupOK");
    EXPECT_DOUBLE_EQ(setupRecord()["EmployerPenCont"].toDouble(), 0);
}

TEST_F(PackageSetup, OkAppliesTheRuleToPercentagesLoadedAboveIt) {
    storeSetting("PensionCont", 20);
    storeSetting("EmployerPenCont", 20);
    auto w = open<frmTrelvanAnn>();
    EXPECT_DOUBLE_EQ(w->standingChoices().pensionCont, 20); // not on load
    openSetup(w.get());
    click(w.get(), "cmdSetupOK");
    EXPECT_DOUBLE_EQ(w->standingChoices().pensionCont, 0);
    EXPECT_DOUBLE_EQ(setupRecord()["PensionCont"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(setupRecord()["EmployerPenCont"].toDouble(), 0);
}

TEST_F(PackageSetup, APercentageLeftWithTextOrNothingReadsZero) {
    auto w = open<frmFTaxAnn>();
    openSetup(w.get());
    // "." (no digit) is typed over the whole text; nothing is the text deleted. Letters
    // cannot be typed at all.
    for (const char* typed : {".", ""}) {
        SCOPED_TRACE(typed);
        typeAndLeave(w.get(), "numSkillPercent", "3");
        type(w.get(), "numSkillPercent", typed);
        QTest::keyClick(w->findChild<QWidget*>("numSkillPercent"), Qt::Key_Delete);
        button(w.get(), "cmdSetupOK")->setFocus(Qt::TabFocusReason);
        EXPECT_DOUBLE_EQ(w->standingChoices().skillLevy, 0);
        EXPECT_DOUBLE_EQ(valueOf(w.get(), "numSkillPercent"), 0);
    }
}

TEST_F(PackageSetup, AStoredRateNoOptionMatchesIsKeptUntilAnOptionIsClicked) {
    storeSetting("TAIncRate8020", 0.5);
    auto w = open<frmFTaxAnn>();
    EXPECT_TRUE(option(w.get(), "optTAIncRate80")->isChecked()); // the design choice shows
    EXPECT_DOUBLE_EQ(w->standingChoices().taIncRate8020, 0.5);   // the stored rate is used
    openSetup(w.get());
    click(w.get(), "cmdSetupOK");
    EXPECT_DOUBLE_EQ(setupRecord()["TAIncRate8020"].toDouble(), 0.5);

    openSetup(w.get());
    option(w.get(), "optTAIncRate80")->click();
    click(w.get(), "cmdSetupOK");
    EXPECT_DOUBLE_EQ(setupRecord()["TAIncRate8020"].toDouble(), 0.8);
}

TEST_F(PackageSetup, ThePanelSaysItsUifAndSkillsLevyAreTheTaxChecksOwn) {
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(open<frmTrelvanAnn>());
    windows.push_back(open<frmTrelvanMon>());
    windows.push_back(open<frmFTaxAnn>());
    windows.push_back(open<frmFTaxMon>());
    for (const auto& w : windows) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        openSetup(w.get());
        auto* note = w->findChild<QLabel*>("lblSetupNote");
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains("UIF") && note->text().contains("skills levy") &&
                    note->text().contains("tax checks"))
            << note->text().toStdString();
        // The whole line is inside the panel, and the panel inside the window.
        const QWidget* panel = w->findChild<QWidget*>("fraSetup");
        EXPECT_TRUE(panel->rect().contains(QRect(note->mapTo(panel, QPoint()), note->size())));
        EXPECT_TRUE(w->rect().contains(panel->geometry()));
    }
}
