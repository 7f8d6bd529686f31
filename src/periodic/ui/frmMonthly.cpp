#include "periodic/ui/frmMonthly.h"

#include "controls/DateEntry.h"
#include "periodic/MonthlyCheck.h"
#include "periodic/PeriodicMessages.h"
#include "periodic/PeriodicPrint.h"
#include "taxcore/TaxYear2023.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

PeriodicCheckWindow::Appearance monthlyAppearance() {
    PeriodicCheckWindow::Appearance a;
    a.caption = QStringLiteral("Monthly");
    a.period = PayPeriod::Month;
    a.nameLabel = QStringLiteral("Employee name : ");
    a.helpSection = QStringLiteral("Monthly tax check");
    a.setupTopTwips = 1470;
    a.printTopTwips = 1470;
    return a;
}

} // namespace

frmMonthly::frmMonthly(CalculatorContext& context, QWidget* parent)
    : PeriodicCheckWindow(context, monthlyAppearance(), parent) {
    setObjectName(QStringLiteral("frmMonthly"));
    buildRows();
    finishLoad();
}

void frmMonthly::buildRows() {
    using Kind = NumericEntry::Kind;
    PayItems& pay = m_input.pay;
    addAgeRow(QStringLiteral("silgEdit9"), pay.age);
    // Every amount of this check is typed in whole rand.
    auto amount = [&](const char* label, const char* name, double& item) {
        return addInputRow(QString::fromLatin1(label), QString::fromLatin1(name), Kind::Long, true,
                           [&item](double v) { item = v; });
    };
    amount("Salary/remuneration", "numSalRemun", pay.salary);
    amount("Employer's med aid contrib.", "numEmpERMedAidCont", pay.employerMedical);
    amount("Employee's med aid contrib.", "numEmpEEMedAidCont", pay.employeeMedical);
    amount("Employer's R/Fund contributions ", "numEmpRRFundCont", pay.employerFund);
    amount("Employee's R/Fund contributions", "numEmpERFundCont", pay.employeeFund);
    amount("Commissions", "numComm", pay.commissions);
    amount("Bonus", "silgEdit12", pay.bonus);

    // The travel allowance row carries its "R" in the label and the taxable share beside it.
    addInputRow(QStringLiteral("Travel Allowance R"), QStringLiteral("silgEdit13"), Kind::Long,
                false, [&pay](double v) { pay.travelAllowance = v; });
    m_taxableTravel = new NumericEntry(NumericEntry::Kind::Double, this);
    m_taxableTravel->setObjectName(QStringLiteral("numMTAAns"));
    m_taxableTravel->setMask(DisplayMask::Whole);
    m_taxableTravel->setResultField(true);
    m_taxableTravel->setFixedWidth(90);
    declareResults({m_taxableTravel});
    auto* taxable = new QHBoxLayout;
    auto* rand = new QLabel(QStringLiteral("R"), this);
    rand->setTextFormat(Qt::PlainText);
    taxable->addWidget(rand);
    taxable->addWidget(m_taxableTravel);
    rows()->addLayout(taxable, lastRow(), 3);

    NumericEntry* beneficiaries = addInputRow(
        QStringLiteral("Medical aid fund beneficiaries"), QStringLiteral("numMedAidBens"),
        Kind::Long, false, [this](double v) { m_input.beneficiaries = static_cast<short>(v); });
    makeCountField(beneficiaries);
    m_allowableFundDeduction =
        addResultRow(QStringLiteral("Allowable R/Fund deduction"),
                     QStringLiteral("numAllowableRFundDed"), DisplayMask::Whole);
    buildDateRows();
    m_employeeUif = addResultRow(QStringLiteral("UIF contribution Employee"),
                                 QStringLiteral("numMAns1"), DisplayMask::TwoDecimals);
    m_employerUif = addResultRow(QStringLiteral("UIF contribution Employer"),
                                 QStringLiteral("numMAns2"), DisplayMask::TwoDecimals);
    m_skillsLevy = addResultRow(QStringLiteral("S.D.L."), QStringLiteral("numMAns3"),
                                DisplayMask::TwoDecimals);
    m_taxLiability = addResultRow(QStringLiteral("Tax liability"), QStringLiteral("numMAns"),
                                  DisplayMask::TwoDecimals);
    m_feesTaxCredit = addResultRow(QStringLiteral("Tax credits for beneficiaries"),
                                   QStringLiteral("numTaxCredit"), DisplayMask::TwoDecimals);
    m_additionalCredit = addResultRow(QStringLiteral("Tax credits for contributions"),
                                      QStringLiteral("numMTCForContri"), DisplayMask::TwoDecimals);
    m_totalTaxDeduction = addResultRow(QStringLiteral("Total tax deduction"),
                                       QStringLiteral("numTaxLiability"), DisplayMask::TwoDecimals);
}

void frmMonthly::buildDateRows() {
    const TaxYear2023& year = TaxYear2023::standard();
    m_startDate = addDateRow(QStringLiteral("Start date"), QStringLiteral("dtMStartDate"),
                             [this](int serial) { m_input.startDate = serial; });
    m_endDate = addDateRow(QStringLiteral("End date"), QStringLiteral("dtMEndDate"),
                           [this](int serial) { m_input.endDate = serial; });
    for (DateEntry* field : {m_startDate, m_endDate}) {
        field->setEarliest(year.firstDay);
        field->setLatest(year.lastDay);
    }
    m_startDate->setDate(m_input.startDate);
    m_endDate->setDate(m_input.endDate);

    auto refuseStart = [this] {
        refuseDate(m_startDate, QString::fromStdString(PeriodicMessages::startDateOutOfRange()));
    };
    auto refuseEnd = [this] {
        refuseDate(m_endDate, QString::fromStdString(PeriodicMessages::endDateOutOfRange(
                                  m_startDate->text().toStdString())));
    };
    connect(m_startDate, &DateEntry::invalidDate, this, refuseStart);
    connect(m_startDate, &DateEntry::outOfRange, this, refuseStart);
    connect(m_endDate, &DateEntry::invalidDate, this, refuseEnd);
    connect(m_endDate, &DateEntry::outOfRange, this, refuseEnd);
}

bool frmMonthly::calculate() {
    const CheckOutcome<MonthlyCheckResult> outcome =
        MonthlyCheck().calculate(m_input, standingChoices(), startWorking());
    if (!outcome.ok()) {
        showCheckError(outcome.error());
        return false;
    }
    m_result = outcome.result();
    showResults();
    showWorking();
    return true;
}

void frmMonthly::showResults() {
    m_allowableFundDeduction->setValue(m_result.allowableFundDeductionWholeRand);
    m_taxableTravel->setValue(m_result.taxableTravelAllowanceWholeRand);
    m_employeeUif->setValue(m_result.employeeUif);
    m_employerUif->setValue(m_result.employerUif);
    m_skillsLevy->setValue(m_result.skillsLevy);
    m_taxLiability->setValue(m_result.taxLiability);
    m_feesTaxCredit->setValue(m_result.feesTaxCredit);
    m_additionalCredit->setValue(m_result.additionalCredit);
    m_totalTaxDeduction->setValue(m_result.totalTaxDeduction);
}

PrintRecord frmMonthly::printRecord(PrintLanguage language, const std::string& employeeName) const {
    return PeriodicPrint::monthlyRecord(m_input, m_result, employeeName, language);
}
