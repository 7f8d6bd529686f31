#include "periodic/ui/ShortPeriodWindow.h"

#include "periodic/PeriodicPrint.h"
#include "periodic/ShortPeriodCheck.h"

ShortPeriodWindow::ShortPeriodWindow(CalculatorContext& context, const Appearance& appearance,
                                     const PeriodRows& periodRows, QWidget* parent)
    : PeriodicCheckWindow(context, appearance, parent), m_period(appearance.period),
      m_input(ShortPeriodCheckInput::loadValues(appearance.period)) {
    buildRows(periodRows);
}

void ShortPeriodWindow::buildRows(const PeriodRows& periodRows) {
    using Kind = NumericEntry::Kind;
    PayItems& pay = m_input.pay;
    addAgeRow(QString::fromLatin1(periodRows.ageField), pay.age);
    addRandAndCents("Salary/remuneration", "numSalRemun", pay.salary);
    addInputRow(QStringLiteral("Employer's med aid contrib."), QStringLiteral("numEmpERMedAidCont"),
                Kind::Double, true, [&pay](double v) { pay.employerMedical = v; });
    addInputRow(QStringLiteral("Employee's med aid contrib."), QStringLiteral("numEmpEEMedAidCont"),
                Kind::Double, true, [&pay](double v) { pay.employeeMedical = v; });
    addInputRow(QStringLiteral("Employer's R/Fund contributions "),
                QStringLiteral("numEmpRRFundCont"), Kind::Long, true,
                [&pay](double v) { pay.employerFund = v; });
    addInputRow(QStringLiteral("Employee's R/Fund contributions"),
                QStringLiteral("numEmpERFundCont"), Kind::Long, true,
                [&pay](double v) { pay.employeeFund = v; });
    addRandAndCents("Commissions", "numComm", pay.commissions);
    addRandAndCents("Bonus", "sidbEdit4", pay.bonus);
    addRandAndCents("Travel allowance received", "sidbEdit6", pay.travelAllowance);
    NumericEntry* beneficiaries = addInputRow(
        QStringLiteral("Medical aid fund beneficiaries"), QStringLiteral("numMedAidBens"),
        Kind::Long, false, [this](double v) { m_input.beneficiaries = static_cast<short>(v); });
    makeCountField(beneficiaries);
    m_allowableFundDeduction =
        addResultRow(QStringLiteral("Allowable R/Fund deduction"),
                     QStringLiteral("numAllowableRFundDed"), DisplayMask::Whole);
    if (periodRows.normalDays) {
        NumericEntry* normal =
            addInputRow(QString::fromLatin1(periodRows.normalDays), QStringLiteral("silgEdit21"),
                        Kind::Long, false, [this](double v) { m_input.normalDays = int(v); });
        NumericEntry* current =
            addInputRow(QString::fromLatin1(periodRows.currentDays), QStringLiteral("silgEdit22"),
                        Kind::Long, false, [this](double v) { m_input.periodDays = int(v); });
        for (NumericEntry* field : {normal, current})
            makeCountField(field);
        normal->setValue(m_input.normalDays);
        current->setValue(m_input.periodDays);
    }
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

NumericEntry* ShortPeriodWindow::addRandAndCents(const char* label, const char* name,
                                                 double& item) {
    NumericEntry* field =
        addInputRow(QString::fromLatin1(label), QString::fromLatin1(name),
                    NumericEntry::Kind::Double, true, [&item](double v) { item = v; });
    // On leaving, the field's whole text is read again: a number other than 0 is its value,
    // anything else ("abc") makes it 0.
    connect(field, &NumericEntry::left, this, [field] {
        const double number = field->textValue();
        field->setValue(number != 0 ? number : 0.0);
    });
    return field;
}

bool ShortPeriodWindow::calculate() {
    const CheckOutcome<ShortPeriodCheckResult> outcome =
        ShortPeriodCheck(m_period).calculate(m_input, standingChoices(), startWorking());
    if (!outcome.ok()) {
        showCheckError(outcome.error());
        return false;
    }
    m_result = outcome.result();
    showResults();
    showWorking();
    return true;
}

void ShortPeriodWindow::showResults() {
    m_allowableFundDeduction->setValue(m_result.allowableFundDeductionWholeRand);
    m_employeeUif->setValue(m_result.employeeUif);
    m_employerUif->setValue(m_result.employerUif);
    m_skillsLevy->setValue(m_result.skillsLevy);
    m_taxLiability->setValue(m_result.taxLiability);
    m_feesTaxCredit->setValue(m_result.feesTaxCredit);
    m_additionalCredit->setValue(m_result.additionalCredit);
    m_totalTaxDeduction->setValue(m_result.totalTaxDeduction);
}

PrintRecord ShortPeriodWindow::printRecord(PrintLanguage language,
                                           const std::string& employeeName) const {
    return PeriodicPrint::shortPeriodRecord(m_period, m_input, m_result, employeeName, language);
}
