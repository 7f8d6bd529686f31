#include "package/ui/PackageWindow.h"

#include "calcstate/SharedCalcState.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/WaitCursor.h"
#include "kit/StandingChoicesPanel.h"
#include "package/FundPercentageRule.h"
#include "package/PackageCalculation.h"
#include "package/PackageMessages.h"
#include "package/SalPackagePrint.h"
#include "report/PrintDestination.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"
#include "taxcore/SettingsStore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kFieldWidth = 104;
constexpr int kSetupFieldWidth = 90;
/// The warning line moves the buttons down by 6 060 − 5 760 twips.
constexpr int kWarningLineHeight = (6060 - 5760) / kTwipsPerPixel;
constexpr int kLongestDescription = 255; // the print record's text fields

QString indexed(const char* name, std::size_t index) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index);
}

} // namespace

PackageWindow::PackageWindow(CalculatorContext& context, Appearance appearance, QWidget* parent)
    : CalculatorWindow(context, {QString(), appearance.caption, appearance.helpSection}, parent),
      m_appearance(std::move(appearance)) {
    m_input.direction = m_appearance.direction;
    m_input.period = m_appearance.period;
    m_shown.direction = m_appearance.direction;
    m_shown.period = m_appearance.period;

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_rows = new QGridLayout;
    m_rows->setHorizontalSpacing(6);
    m_rows->setVerticalSpacing(3);
    m_rows->setColumnMinimumWidth(RandColumn, 10);
    m_rows->setColumnMinimumWidth(GapColumn, 10);
    m_rows->setColumnMinimumWidth(FrameLeftColumn, 4);
    m_rows->setColumnMinimumWidth(CostRandColumn, 10);
    m_rows->setColumnMinimumWidth(FrameRightColumn, 4);
    layout->addLayout(m_rows);

    // Made first so that it lies behind the fields placed over it.
    m_costFrame = new QGroupBox(QStringLiteral("Cost to company"), this);
    m_costFrame->setObjectName(QStringLiteral("fraCostToCompany"));

    buildRows();
    buildOtherExpenses();
    buildResults();
    buildWarningAndButtons();
    buildPanels();
    loadStandingChoices();
}

NumericEntry* PackageWindow::addInputRow(const QString& label, const char* name, bool rand,
                                         std::function<void(double)> store) {
    auto* field = new NumericEntry(NumericEntry::Kind::Double, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setMask(DisplayMask::TwoDecimals);
    field->setFixedWidth(kFieldWidth);
    connect(field, &NumericEntry::valueChanged, this, std::move(store));
    addToRows({field});
    const int row = m_nextRow++;
    QLabel* caption = plainLabel(label);
    caption->setBuddy(field);
    m_rows->addWidget(caption, row, LabelColumn);
    if (rand)
        m_rows->addWidget(plainLabel(QStringLiteral("R")), row, RandColumn, Qt::AlignRight);
    m_rows->addWidget(field, row, FieldColumn);
    return field;
}

NumericEntry* PackageWindow::addResultRow(const QString& label, const char* name) {
    auto* field = new NumericEntry(NumericEntry::Kind::Double, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setMask(DisplayMask::TwoDecimals);
    field->setResultField(true);
    field->setFixedWidth(kFieldWidth);
    const int row = m_nextRow++;
    if (!label.isEmpty())
        m_rows->addWidget(plainLabel(label), row, LabelColumn);
    m_rows->addWidget(plainLabel(QStringLiteral("R")), row, RandColumn, Qt::AlignRight);
    m_rows->addWidget(field, row, FieldColumn);
    return field;
}

NumericEntry* PackageWindow::addCostField(int row, const char* name, bool result,
                                          std::function<void(double)> store) {
    auto* field = new NumericEntry(NumericEntry::Kind::Double, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setMask(DisplayMask::TwoDecimals);
    field->setFixedWidth(kFieldWidth);
    if (result)
        field->setResultField(true);
    else
        addToRows({field});
    if (store)
        connect(field, &NumericEntry::valueChanged, this, std::move(store));
    m_rows->addWidget(plainLabel(QStringLiteral("R")), row, CostRandColumn, Qt::AlignRight);
    m_rows->addWidget(field, row, CostFieldColumn);
    return field;
}

void PackageWindow::makeCountField(NumericEntry* field) {
    field->setKind(NumericEntry::Kind::Long);
    field->setMask(DisplayMask::Whole);
    field->setMinimum(0);
    field->setMaximum(std::numeric_limits<short>::max());
}

void PackageWindow::buildRows() {
    PackageInput& in = m_input;
    NumericEntry* age = addInputRow(QStringLiteral("Taxpayer's age"), "numAge", false,
                                    [&in](double v) { in.age = static_cast<short>(v); });
    makeCountField(age);

    const QString required = !grossUp() ? QStringLiteral("Total package amount")
                             : annual() ? QStringLiteral("Net annual salary required")
                                        : QStringLiteral("Net monthly salary required");
    NumericEntry* net = addInputRow(required, "numNetMonSalReq", true,
                                    [&in](double v) { in.requiredNetOrPackage = v; });
    if (!grossUp()) {
        NumericEntry* mirror = addCostField(lastRow(), "numCCNetMonSalReq", false,
                                            [this](double v) { m_packageCostToCompany = v; });
        connect(net, &NumericEntry::valueChanged, mirror, &NumericEntry::setValue);
    }

    addInputRow(QStringLiteral("Company car value"), "numCompCar", true,
                [&in](double v) { in.carValue = v; });
    addCostField(lastRow(), "numCCCompCar", false, [&in](double v) { in.employerCarCost = v; });

    NumericEntry* travel = addInputRow(QStringLiteral("Travel allowance"), "numTravAll", true,
                                       [&in](double v) { in.travelAllowance = v; });
    NumericEntry* travelMirror = addCostField(lastRow(), "numCCTravAll", false,
                                              [this](double v) { m_travelCostToCompany = v; });
    connect(travel, &NumericEntry::valueChanged, travelMirror, &NumericEntry::setValue);

    addInputRow(QStringLiteral("Med. aid fund contributions"), "numMedAidCont", true,
                [&in](double v) { in.employeeMedical = v; });
    addCostField(lastRow(), "numCCMedAidCont", false, [&in](double v) { in.employerMedical = v; });

    m_beneficiaries =
        addInputRow(annual() ? QStringLiteral("Medical beneficiaries months")
                             : QStringLiteral("Med. aid fund beneficiaries"),
                    "numPMems", false, [&in](double v) { in.beneficiaries = static_cast<int>(v); });
    makeCountField(m_beneficiaries);

    NumericEntry* benefits =
        addInputRow(QStringLiteral("Other taxable f/benefits"), "numOTaxFB", true,
                    [&in](double v) { in.otherTaxableFringeBenefits = v; });
    NumericEntry* benefitsMirror = addCostField(
        lastRow(), "numCCOTaxFB", false, [this](double v) { m_otherBenefitsCostToCompany = v; });
    connect(benefits, &NumericEntry::valueChanged, benefitsMirror, &NumericEntry::setValue);

    m_employeeFund = addInputRow(QStringLiteral("R/Fund (Pension, Prov, R/A) "), "numRFundCont",
                                 true, [&in](double v) { in.employeeFundAmount = v; });
    m_employerFund = addCostField(lastRow(), "numCCRFundCont", false,
                                  [&in](double v) { in.employerFundAmount = v; });

    // The forward windows have no medical deductions: their amount stays 0.
    if (grossUp())
        m_medicalDeductions = addInputRow(QStringLiteral("Medical deductions"), "numMedDeduct",
                                          true, [&in](double v) { in.medicalDeductions = v; });

    m_employeeUif = addResultRow(QStringLiteral("UIF contribution"), "numUIFCont");
    m_employerUif = addCostField(lastRow(), "numCCUIFCont", true, {});
    const bool longLevyLabel = !grossUp() && !annual();
    m_rows->addWidget(plainLabel(longLevyLabel ? QStringLiteral("Skills Development Levy")
                                               : QStringLiteral("Skills levy"),
                                 this),
                      m_nextRow, LabelColumn);
    m_skillsLevy = addCostField(m_nextRow++, "numCCSkillLev", true, {});
    m_taxDue = addResultRow(QStringLiteral("Tax due"), "numMAns");
    m_taxCredit = addResultRow(QStringLiteral("Tax credit"), "numTaxCredit");
    m_taxDeduction = addResultRow(QStringLiteral("Tax deduction"), "numTaxDeduct");
}

void PackageWindow::buildOtherExpenses() {
    auto* heading = plainLabel(QStringLiteral("Other Expenses :"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    m_rows->addWidget(heading, m_nextRow++, LabelColumn);

    for (std::size_t i = 0; i < m_input.otherExpenses.size(); ++i) {
        auto* description = new QLineEdit(this);
        description->setObjectName(indexed("txtOtherDet", i));
        description->setMaxLength(kLongestDescription);
        description->setPlaceholderText(QStringLiteral("Description"));
        connect(description, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            m_input.otherExpenses[i].description = text.toStdString();
        });
        m_otherDescriptions[i] = description;

        auto* amount = new NumericEntry(NumericEntry::Kind::Double, this);
        amount->setObjectName(indexed("numOtherDet", i));
        amount->setMask(DisplayMask::TwoDecimals);
        amount->setFixedWidth(kFieldWidth);
        connect(amount, &NumericEntry::valueChanged, this,
                [this, i](double v) { m_input.otherExpenses[i].amount = v; });
        addToRows({description, amount});
        const int row = m_nextRow++;
        m_rows->addWidget(description, row, LabelColumn);
        m_rows->addWidget(plainLabel(QStringLiteral("R")), row, RandColumn, Qt::AlignRight);
        m_rows->addWidget(amount, row, FieldColumn);

        NumericEntry* mirror = addCostField(
            row, "", false, [this, i](double v) { m_otherExpensesCostToCompany[i] = v; });
        mirror->setObjectName(indexed("numOtherDetCC", i));
        connect(amount, &NumericEntry::valueChanged, mirror, &NumericEntry::setValue);
    }
    // The frame holds the cost to company side from the first row to the last expense.
    m_rows->addWidget(m_costFrame, 0, FrameLeftColumn, m_nextRow,
                      FrameRightColumn - FrameLeftColumn + 1);
}

void PackageWindow::buildResults() {
    m_rows->setRowMinimumHeight(m_nextRow++, 6);
    m_grossSalary = addResultRow(grossUp() ? QStringLiteral("Gross salary")
                                           : QStringLiteral("Net salary(take-home)"),
                                 "numGrossSal");

    // "Total cost to company R" carries its "R" in the label.
    m_totalCost = new NumericEntry(NumericEntry::Kind::Double, this);
    m_totalCost->setObjectName(QStringLiteral("numTotCostComp"));
    m_totalCost->setMask(DisplayMask::TwoDecimals);
    m_totalCost->setResultField(true);
    m_totalCost->setFixedWidth(kFieldWidth);
    const int row = m_nextRow++;
    QLabel* total = plainLabel(QStringLiteral("Total cost to company R"));
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
    m_rows->addWidget(total, row, LabelColumn, 1, 2);
    m_rows->addWidget(m_totalCost, row, FieldColumn);

    // The once-off car cost beside it, and its second line below, shown only when it applies.
    m_onceOffLead = plainLabel(QStringLiteral("(plus a \"once-off\" cost of R"));
    m_onceOff = new NumericEntry(NumericEntry::Kind::Double, this);
    m_onceOff->setObjectName(QStringLiteral("numOnceOff"));
    m_onceOff->setMask(DisplayMask::TwoDecimals);
    m_onceOff->setResultField(true);
    m_onceOff->setFixedWidth(kFieldWidth);
    m_onceOffTail = plainLabel(
        QStringLiteral("for the company car and this does not include fuel, maintenance etc)."),
        this);
    // Below the total rather than beside it, so that showing it never widens the window.
    const int onceOffRow = m_nextRow++;
    m_rows->addWidget(m_onceOffLead, onceOffRow, LabelColumn, 1, 2, Qt::AlignRight);
    m_rows->addWidget(m_onceOff, onceOffRow, FieldColumn);
    m_rows->addWidget(m_onceOffTail, m_nextRow++, LabelColumn, 1, kColumns, Qt::AlignLeft);
    for (QWidget* part : {static_cast<QWidget*>(m_onceOffLead), static_cast<QWidget*>(m_onceOff),
                          static_cast<QWidget*>(m_onceOffTail)})
        part->hide();
}

void PackageWindow::buildWarningAndButtons() {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    m_warning = plainLabel(QString::fromLatin1(PackageMessages::kFundWarning));
    m_warning->setObjectName(QStringLiteral("lblRFundWarning"));
    m_warning->setFixedHeight(kWarningLineHeight);
    QPalette red = m_warning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_warning->setPalette(red);
    QFont bold = m_warning->font();
    bold.setBold(true);
    m_warning->setFont(bold);
    m_warning->hide();
    layout->addSpacing(6);
    layout->addWidget(m_warning, 0, Qt::AlignHCenter);

    layout->addLayout(
        makeCommandRow({Command::Ok, Command::Calculate, Command::Settings, Command::Print}));
    m_print = commandButton(Command::Print);
    applyRowOrder();
}

void PackageWindow::buildPanels() {
    // The fund percentages, the UIF rates and monthly limit, the skills levy, then the travel
    // allowance and company car rates and the maintenance plan, each pair in its own row.
    using Panel = StandingChoicesPanel;
    StandingChoices2023& c = m_choices;
    auto number = [](const char* caption, const char* name, const char* field, double& value) {
        const auto range = StandingChoices2023::rangeOf(field);
        const bool limit = std::string_view(field) == "UIFLimit";
        return Panel::Number{caption,
                             name,
                             &value,
                             range->minimum,
                             range->maximum,
                             limit ? DisplayMask::Whole : DisplayMask::ThreeDecimals,
                             limit ? QStringLiteral("  R") : QString(),
                             limit ? QString() : QStringLiteral("%")};
    };
    Panel::Configuration setup;
    setup.numbers = {
        number("Employee R/Fund contributions", "numPenContPerc", "PensionCont", c.pensionCont),
        number("Employer R/Fund contributions", "numPenPercentage", "EmployerPenCont",
               c.employerPenCont),
        number("Employee UIF portion", "numEmpEUIF", "EmployeeUIF", c.employeeUIF),
        number("Employer UIF portion", "numEmpRUIF", "EmployerUIF", c.employerUIF),
        number("UIF monthly limit", "numUIFLimit", "UIFLimit", c.uifLimit),
        number("Skills levy", "numSkillPercent", "SkillLevy", c.skillLevy)};
    // "Travel allowance inclusion rate :", without the colon in the monthly gross-up.
    const QString travel = grossUp() && !annual()
                               ? QStringLiteral("Travel allowance inclusion rate")
                               : QStringLiteral("Travel allowance inclusion rate :");
    setup.choices = {Panel::rate8020(travel, "optTAIncRate80", "optTAIncRate20", c.taIncRate8020),
                     Panel::rate8020("Company car fringe benefit rate ", "optCompCarFBRate80",
                                     "optCompCarFBRate20", c.compCarFBRate8020),
                     Panel::yesNo("Company car has maintenance plan ", "optCompCarMPYes",
                                  "optCompCarMPNo", c.compCarMPYesNo)};
    setup.fieldWidth = kSetupFieldWidth;
    m_setupPanel = new Panel(std::move(setup), this);
    connect(m_setupPanel, &Panel::confirmed, this, &PackageWindow::confirmSetup);
    connect(m_setupPanel, &Panel::cancelled, this, &PackageWindow::cancelSetup);
    if (grossUp()) {
        // The fund percentages of a gross-up may not add up to more than the allowable 27.5 %:
        // a change that takes them above it sets both to 0 at once, without a message.
        for (const char* name : {"numPenContPerc", "numPenPercentage"})
            connect(m_setupPanel->numberField(name), &NumericEntry::valueChanged, this,
                    &PackageWindow::applyFundRule);
    }

    PrintFrameOptions options;
    options.cancelCaption = QStringLiteral("&Cancel");
    options.nameBox = true;
    options.nameLabel = QStringLiteral("Taxpayer's name :(max50Chrs.");
    makePrintFrame(options, QStringLiteral("Frame1"));
    connect(printFrame(), &PrintFrame::printRequested, this, &PackageWindow::SalPackPrint);
    connect(printFrame(), &PrintFrame::cancelled, this, &PackageWindow::printDone);

    // The window is at least as wide as the widest panel, so no panel is cut off at its edge.
    const int widest = std::max(m_setupPanel->sizeHint().width(), printFrame()->sizeHint().width());
    layout()->addItem(new QSpacerItem(widest, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

void PackageWindow::loadStandingChoices() {
    const SettingsStore store(QString::fromStdString(m_context.state.paths.settingsDatabase));
    const SettingsStore::ChoicesLoad loaded = store.loadStandingChoices();
    // On a fault the load gives the year's own values, which the window works on with. The
    // 27.5 rule is not applied to what was stored: only a change in the panel applies it.
    m_choices = loaded.choices;
    m_setupPanel->showValues();
    if (!loaded.ok())
        Messages::show(this, MessageIcon::Warning, QStringLiteral("Settings"), loaded.error);
}

void PackageWindow::calculate() {
    WaitCursor hourglass;
    const PackageOutcome outcome =
        PackageCalculation().calculate(m_input, m_choices, startWorking());
    if (outcome.ok()) {
        m_shown = outcome.result();
        m_noResult = false;
        m_lastStop.reset();
        // The fields take what the calculation used: deductions forced to 0 below 65, no
        // beneficiaries without medical contributions, fund amounts worked out from a
        // percentage. Each field's change puts the value into the window's state.
        if (m_medicalDeductions)
            m_medicalDeductions->setValue(m_shown.medicalDeductions);
        m_beneficiaries->setValue(m_shown.beneficiaries);
        m_employeeFund->setValue(m_shown.employeeFund);
        m_employerFund->setValue(m_shown.employerFund);
    } else {
        m_noResult = true;
        m_lastStop = outcome.stop().reason;
        showStop(outcome.stop());
        // No figure of an earlier calculation stays beside the inputs that were refused.
        m_shown = PackageResult{};
        m_shown.direction = m_appearance.direction;
        m_shown.period = m_appearance.period;
        clearResults();
    }
    showResults();
    showWorking();
}

void PackageWindow::showStop(const PackageStop& stop) {
    if (stop.text.empty())
        return;
    Messages::show(this, stop.exclamationIcon ? MessageIcon::Warning : MessageIcon::None,
                   QString::fromStdString(stop.title), QString::fromStdString(stop.text));
}

void PackageWindow::showResults() {
    const PackageResult& r = m_shown;
    m_employeeUif->setValue(r.employeeUif);
    m_employerUif->setValue(r.employerUif);
    m_skillsLevy->setValue(r.skillsLevy);
    m_taxDue->setValue(r.taxDue);
    m_taxCredit->setValue(r.taxCredits);
    m_taxDeduction->setValue(r.taxDeduction);
    m_grossSalary->setValue(grossUp() ? r.grossSalary : r.takeHomePay);
    m_totalCost->setValue(r.totalCostToCompany);
    m_onceOff->setValue(r.onceOffCarCost);
    const bool onceOff = r.onceOffCarCost > 0;
    for (QWidget* part : {static_cast<QWidget*>(m_onceOffLead), static_cast<QWidget*>(m_onceOff),
                          static_cast<QWidget*>(m_onceOffTail)})
        part->setVisible(onceOff);
    // Contributions above the allowable deduction: the red line, and no print until a later
    // calculation is within the limit.
    m_warning->setVisible(r.fundWarning);
    m_print->setEnabled(!r.fundWarning);
    // The window grows and shrinks with the lines it shows.
    fitToShownLayout();
}

void PackageWindow::showSetupPanel() {
    m_choicesBeforePanel = m_choices;
    setButtonsEnabled(false, false, false, false);
    m_setupPanel->presentAt(m_appearance.setupTopTwips / kTwipsPerPixel);
    m_setupPanel->focusFirstField();
}

void PackageWindow::confirmSetup() {
    applyFundRule();
    StandingChoices2023 saved = m_choices;
    saved.uifLimit = m_setupPanel->asTyped("numUIFLimit");
    m_choices.uifLimit = saved.uifLimit;
    const SettingsStore store(QString::fromStdString(m_context.state.paths.settingsDatabase));
    const QString error = store.saveStandingChoices(saved);
    m_setupPanel->hide();
    setButtonsEnabled(true, true, true, true);
    // A save that failed changed nothing on disk; the window keeps working with its values.
    if (!error.isEmpty())
        Messages::show(this, MessageIcon::Error, QStringLiteral("Settings"), error);
    calculate();
    commandButton(Command::Calculate)->setFocus();
}

void PackageWindow::applyFundRule() {
    if (!grossUp() || !resetFundPercentagesAboveLimit(m_choices))
        return;
    for (const char* name : {"numPenContPerc", "numPenPercentage"}) {
        NumericEntry* field = m_setupPanel->numberField(name);
        const QSignalBlocker quiet(field);
        field->setValue(0);
    }
}

void PackageWindow::cancelSetup() {
    // Escape leaves the standing choices as they were before the panel showed.
    m_choices = m_choicesBeforePanel;
    m_setupPanel->showValues();
    m_setupPanel->hide();
    setButtonsEnabled(true, true, true, true);
    commandButton(Command::Settings)->setFocus();
}

void PackageWindow::showPrintFrame() {
    // A printout shows the inputs beside their own results: Print calculates first, and prints
    // nothing when that calculation gave no result or its fund contributions are too high.
    calculate();
    if (m_noResult) {
        if (m_lastStop == PackageStop::Reason::NothingToWork)
            Messages::show(this, MessageIcon::Information, QString(),
                           grossUp() ? QStringLiteral("Type the net salary required and "
                                                      "calculate before printing.")
                                     : QStringLiteral("Type the total package amount and "
                                                      "calculate before printing."));
        return;
    }
    if (!m_print->isEnabled())
        return; // the red line says why
    setButtonsEnabled(false, false, false, true);
    presentPrintFrame(m_appearance.printTopTwips / kTwipsPerPixel);
}

void PackageWindow::SalPackPrint(short destination) {
    m_context.state.printDestination = destination;
    {
        WaitCursor hourglass;
        SalPackagePrintValues values;
        values.input = m_input;
        values.result = m_shown;
        values.taxpayerName = printFrame()->name().toStdString();
        values.packageCostToCompany = m_packageCostToCompany;
        values.travelAllowanceCostToCompany = m_travelCostToCompany;
        values.otherTaxableFringeBenefitsCostToCompany = m_otherBenefitsCostToCompany;
        values.otherExpensesCostToCompany = m_otherExpensesCostToCompany;
        m_context.reportRunner.setDestination(destination);
        printWithWorking(SalPackagePrint::job(values));
    }
    printDone();
}

void PackageWindow::printDone() {
    printFrame()->hide();
    setButtonsEnabled(true, true, true, m_print->isEnabled());
}

void PackageWindow::setButtonsEnabled(bool ok, bool calculate, bool settings, bool print) {
    commandButton(Command::Ok)->setEnabled(ok);
    commandButton(Command::Calculate)->setEnabled(calculate);
    commandButton(Command::Settings)->setEnabled(settings);
    m_print->setEnabled(print);
}
