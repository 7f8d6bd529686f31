#include "package/PackageWorking.h"

#include "common/Percent.h"
#include "taxcore/TaxWorking.h"

#include <algorithm>
#include <string>

namespace {

using R = WorkingRule;
using U = WorkingUnit;

} // namespace

void PackageWorking::inputsAndBasis() const {
    const bool grossUp = m_in.direction == PackageDirection::GrossUp;
    const bool annual = m_in.period == PackagePeriod::Annual;
    m_w.add(grossUp ? "requiredNet" : "package",
            {grossUp ? "Net salary required" : "Total package"}, m_in.requiredNetOrPackage,
            U::Rand);
    m_w.add("travelAllowance", {"Travel allowance"}, m_in.travelAllowance, U::Rand);
    m_w.add("travelInclusionRate", {"Taxable share of the travel allowance"},
            m_choices.taIncRate8020, U::Factor);
    m_w.add("taxableTravelAllowance", {"Taxable travel allowance"}, m_b.taxableTravel, U::Rand,
            R::Product, {"travelAllowance", "travelInclusionRate"});
    m_w.add("employeeMedical", {"Employee's medical aid contributions"}, m_in.employeeMedical,
            U::Rand);
    m_w.add("employerMedical", {"Employer's medical aid contributions"}, m_in.employerMedical,
            U::Rand);
    m_w.add("otherFringeBenefits", {"Other taxable fringe benefits"},
            m_in.otherTaxableFringeBenefits, U::Rand);
    m_w.add("otherExpenses", {"Other expenses"}, m_b.otherExpenses, U::Rand);
    m_w.add("employerCarCost", {"Employer's cost of the car"}, m_in.employerCarCost, U::Rand);

    m_w.add("carValue", {"Value of the company car"}, m_in.carValue, U::Rand);
    m_w.add("carRate",
            {m_choices.compCarMPYesNo ? "Car's monthly rate (with a maintenance plan)"
                                      : "Car's monthly rate"},
            m_choices.compCarMPYesNo ? m_year.companyCarRatePercentWithPlan
                                     : m_year.companyCarRatePercent,
            U::Percent);
    m_w.add("carMonths", {"Months of the period"}, annual ? m_year.monthsPerYear : 1, U::Months);
    m_w.add("carInclusionRate", {"Share of the car's benefit taxed"}, m_choices.compCarFBRate8020,
            U::Factor);
    m_w.add("carFringeBenefit", {"Company car fringe benefit"}, m_b.carFringeBenefit, U::Rand,
            R::Product, {"carValue", "carRate", "carMonths", "carInclusionRate"});

    m_w.add("age", {"Age"}, m_in.age, U::Years);
    TaxWorking::rebates(m_w, m_in.age, m_b.rebate, m_year);
    m_w.add("medicalDeductions",
            {grossUp ? "Medical deductions (65 and older only)" : "Medical deductions (none)"},
            m_b.medicalDeductions, U::Rand);
    m_w.add("beneficiaries",
            {annual ? "Beneficiary-months of the year" : "Beneficiaries this month"},
            m_b.beneficiaries, U::Count);
    m_w.add("feesTaxCredit", {"Medical scheme fees tax credit of the beneficiaries"},
            m_b.feesTaxCredit, U::Rand, R::Lookup, {"beneficiaries"});
    m_w.add("additionalCredit", {"Additional medical expenses tax credit (65 and older)"},
            m_b.additionalCredit, U::Rand);
    m_w.add("credits", {"Medical tax credits"}, m_b.credits, U::Rand, R::Sum,
            {"feesTaxCredit", "additionalCredit"});
    m_w.add("periodsPerYear", {"Periods in a year"}, m_b.periodsPerYear, U::Factor);
}

void PackageWorking::search(const GrossUpTrial& found, const GrossUpTrial* below) const {
    std::string proof = "a salary of " + Working::rand(found.cashSalary) + " gives a net of " +
                        Working::rand(found.netPay);
    if (below)
        proof += "; " + Working::rand(below->cashSalary) + " gives " + Working::rand(below->netPay);
    else
        proof += "; it is the first salary tried";
    m_w.add(
        "cashSalary",
        {"Cash salary: the first whole rand whose net exceeds the one required (" + proof + ")"},
        found.cashSalary, U::Rand, R::Search, {"requiredNet"});
}

void PackageWorking::fund(std::string_view key, std::string_view baseKey, double percentage,
                          double value) const {
    const std::string rateKey = std::string(key) + "Rate";
    const bool employee = key == "employeeFund";
    if (!(percentage > 0)) {
        m_w.add(key,
                {employee ? "Employee's fund contribution, as it stands"
                          : "Employer's fund contribution, as it stands"},
                value, U::Rand);
        return;
    }
    m_w.add(rateKey, {employee ? "Employee's fund percentage" : "Employer's fund percentage"},
            percentage, U::Percent);
    m_w.add(key, {employee ? "Employee's fund contribution" : "Employer's fund contribution"},
            value, U::Rand, R::Product, {baseKey, rateKey});
}

void PackageWorking::taxDue(double taxableOfPeriod, double taxableIncome, const TaxOnIncome& scale,
                            double taxDue) const {
    m_w.add("taxableBeforeFloor", {"Taxable income of the year"},
            m_b.periodsPerYear * taxableOfPeriod, U::Rand, R::Product,
            {"taxableOfPeriod", "periodsPerYear"});
    m_w.add("taxableIncome", {"Taxable income of the year (never below 0)"}, taxableIncome, U::Rand,
            R::NotBelowZero, {"taxableBeforeFloor"});
    TaxWorking::scale(m_w, scale, "taxableIncome");
    m_w.add("taxLessRebate", {"Tax less the rebate"}, scale.totalTax - m_b.rebate, U::Rand,
            R::Difference, {"taxBeforeRebates", "rebate"});
    m_w.add("taxOfYear", {"Tax of the year (never below 0)"},
            std::max(scale.totalTax - m_b.rebate, 0.0), U::Rand, R::NotBelowZero,
            {"taxLessRebate"});
    m_w.add("taxDue", {"Tax due for the period"}, taxDue, U::Rand, R::Quotient,
            {"taxOfYear", "periodsPerYear"});
}

void PackageWorking::uifAndLevy(double uifRemuneration, double employeeUif, double employerUif,
                                double levyBase, const std::vector<std::string_view>& levyLess,
                                double levy) const {
    m_w.add("uifCeiling", {"UIF ceiling of the period"}, m_b.uifCeiling, U::Rand);
    m_w.add("uifCappedRemuneration", {"UIF remuneration, at most the ceiling"},
            std::min(uifRemuneration, m_b.uifCeiling), U::Rand, R::SmallerOf,
            {"uifRemuneration", "uifCeiling"});
    m_w.add("employeeUifRate", {"UIF rate of the employee"}, m_choices.employeeUIF, U::Percent);
    m_w.add("employeeUif", {"UIF of the employee"}, employeeUif, U::Rand, R::Product,
            {"uifCappedRemuneration", "employeeUifRate"});
    m_w.add("employerUifRate", {"UIF rate of the employer"}, m_choices.employerUIF, U::Percent);
    m_w.add("employerUif", {"UIF of the employer"}, employerUif, U::Rand, R::Product,
            {"uifCappedRemuneration", "employerUifRate"});
    std::vector<std::string_view> from{"uifRemuneration"};
    from.insert(from.end(), levyLess.begin(), levyLess.end());
    m_w.add("skillsLevyBase", {"Skills levy base"}, levyBase, U::Rand, R::Difference, from);
    m_w.add("skillsLevyRate", {"Skills levy rate"}, m_choices.skillLevy, U::Percent);
    m_w.add("skillsLevy", {"Skills development levy"}, levy, U::Rand, R::Product,
            {"skillsLevyBase", "skillsLevyRate"});
}

void PackageWorking::grossUpTrial(const GrossUpTrial& t, double taxableOfPeriod,
                                  const TaxOnIncome& scale, double taxBorne) const {
    const double medicalAndSalary = t.cashSalary + m_in.employeeMedical + m_in.employerMedical;
    m_w.add("salaryAndMedical", {"Cash salary and both medical contributions"}, medicalAndSalary,
            U::Rand, R::Sum, {"cashSalary", "employeeMedical", "employerMedical"});
    m_w.add("fundBase", {"Fund base: less the medical credits"}, medicalAndSalary - m_b.credits,
            U::Rand, R::Difference, {"salaryAndMedical", "credits"});
    fund("employeeFund", "fundBase", m_choices.pensionCont, t.employeeFund);
    fund("employerFund", "fundBase", m_choices.employerPenCont, t.employerFund);

    const double income = m_b.carFringeBenefit + t.cashSalary + m_b.taxableTravel +
                          m_in.otherTaxableFringeBenefits + m_b.otherExpenses +
                          m_in.employeeMedical + m_in.employerMedical;
    m_w.add("incomeOfPeriod", {"Income of the period"}, income, U::Rand, R::Sum,
            {"carFringeBenefit", "cashSalary", "taxableTravelAllowance", "otherFringeBenefits",
             "otherExpenses", "employeeMedical", "employerMedical"});
    m_w.add("taxableOfPeriod", {"Taxable income of the period"}, taxableOfPeriod, U::Rand,
            R::Difference, {"incomeOfPeriod", "employeeFund", "medicalDeductions", "credits"});
    taxDue(taxableOfPeriod, t.taxableIncome, scale, t.taxDue);

    const double uifIncome = m_b.carFringeBenefit + t.cashSalary + m_b.taxableTravel +
                             m_in.otherTaxableFringeBenefits + m_b.otherExpenses +
                             m_in.employerMedical + t.employerFund;
    m_w.add("uifIncome", {"Remuneration for UIF before the credits"}, uifIncome, U::Rand, R::Sum,
            {"carFringeBenefit", "cashSalary", "taxableTravelAllowance", "otherFringeBenefits",
             "otherExpenses", "employerMedical", "employerFund"});
    m_w.add("uifRemuneration", {"UIF remuneration"}, t.uifRemuneration, U::Rand, R::Difference,
            {"uifIncome", "credits"});
    uifAndLevy(t.uifRemuneration, t.employeeUif, t.employerUif,
               t.uifRemuneration - t.employeeFund - t.employerFund,
               {"employeeFund", "employerFund"}, t.skillsLevy);

    m_w.add("taxBorne", {"Tax borne: the tax due or the credits, the larger"}, taxBorne, U::Rand,
            R::LargerOf, {"taxDue", "credits"});
    m_w.add("cashAndAllowance", {"Cash salary and travel allowance"},
            t.cashSalary + m_in.travelAllowance, U::Rand, R::Sum,
            {"cashSalary", "travelAllowance"});
    m_w.add("netPay", {"Net pay"}, t.netPay, U::Rand, R::Difference,
            {"cashAndAllowance", "employeeFund", "medicalDeductions", "employeeUif", "taxBorne"});
}

void PackageWorking::forwardValues(const PackageResult& r, double taxableOfPeriod,
                                   const TaxOnIncome& scale) const {
    fund("employeeFund", "package", m_choices.pensionCont, r.employeeFund);
    fund("employerFund", "package", m_choices.employerPenCont, r.employerFund);
    const double package = m_in.requiredNetOrPackage;
    fundLimit({"package", "employerMedical", "taxableTravelAllowance", "employerFund"},
              package + m_in.employerMedical + m_b.taxableTravel + r.employerFund, r.employerFund,
              r.employeeFund, r.fundDeductionLimit);
    m_w.add("incomeOfPeriod", {"Package with the taxable allowance and car benefit"},
            package + m_b.taxableTravel + m_b.carFringeBenefit, U::Rand, R::Sum,
            {"package", "taxableTravelAllowance", "carFringeBenefit"});
    m_w.add("taxableOfPeriod", {"Taxable income of the period"}, taxableOfPeriod, U::Rand,
            R::Difference, {"incomeOfPeriod", "travelAllowance", "fundDeductionLimit"});
    taxDue(taxableOfPeriod, r.taxableIncome, scale, r.taxDue);
    m_w.add("uifIncome", {"Package with the taxable allowance and car benefit"},
            m_b.carFringeBenefit + package + m_b.taxableTravel, U::Rand, R::Sum,
            {"carFringeBenefit", "package", "taxableTravelAllowance"});
    m_w.add("uifRemuneration", {"UIF remuneration: less the cash travel allowance"},
            r.uifRemuneration, U::Rand, R::Difference, {"uifIncome", "travelAllowance"});
    uifAndLevy(r.uifRemuneration, r.employeeUif, r.employerUif,
               r.uifRemuneration - r.fundDeductionLimit, {"fundDeductionLimit"}, r.skillsLevy);
}

void PackageWorking::fundLimit(const std::vector<std::string_view>& remunerationKeys,
                               double remuneration, double employerFund, double employeeFund,
                               double limit) const {
    m_w.add("fundRemuneration", {"Remuneration for the fund limit"}, remuneration, U::Rand, R::Sum,
            remunerationKeys);
    m_w.add("fundContributions", {"Retirement fund contributions"}, employerFund + employeeFund,
            U::Rand, R::Sum, {"employerFund", "employeeFund"});
    m_w.add("fundRate", {"Share of the remuneration allowed"}, m_year.retirementFundRate * kPercent,
            U::Percent);
    m_w.add("fundLimit", {"Fund limit: the share allowed of the remuneration"},
            m_year.retirementFundRate * remuneration, U::Rand, R::Product,
            {"fundRemuneration", "fundRate"});
    m_w.add("fundCap", {"Fund cap of the period"}, m_b.fundCap, U::Rand);
    m_w.add("fundDeductionLimit", {"Allowable fund deduction: the smallest of the three"}, limit,
            U::Rand, R::SmallerOf, {"fundContributions", "fundLimit", "fundCap"});
}

void PackageWorking::answers(const PackageResult& r) const {
    m_w.add("taxLessCredits", {"Tax due less the credits"}, r.taxDue - m_b.credits, U::Rand,
            R::Difference, {"taxDue", "credits"});
    m_w.add("taxDeduction", {"Tax deduction (never below 0)"}, r.taxDeduction, U::Rand,
            R::NotBelowZero, {"taxLessCredits"});
    m_w.add("onceOffCarCost", {"Once-off car cost (a car the employer pays nothing for)"},
            r.onceOffCarCost, U::Rand);
    if (m_in.direction == PackageDirection::GrossUp) {
        m_w.add("grossSalary", {"Gross salary"}, r.grossSalary, U::Rand, R::Sum,
                {"requiredNet", "medicalDeductions", "employeeUif", "taxDeduction",
                 "employeeMedical", "otherExpenses", "employeeFund"});
        m_w.add("totalCostToCompany", {"Total cost to the company"}, r.totalCostToCompany, U::Rand,
                R::Sum,
                {"grossSalary", "employerMedical", "employerUif", "skillsLevy", "employerCarCost",
                 "employerFund"});
        return;
    }
    m_w.add("takeHomePay", {"Take-home pay"}, r.takeHomePay, U::Rand, R::Difference,
            {"package", "employeeMedical", "otherFringeBenefits", "employeeFund",
             "medicalDeductions", "employeeUif", "taxDeduction", "employerMedical", "employerFund",
             "otherExpenses"});
    m_w.add("totalCostToCompany", {"Total cost to the company"}, r.totalCostToCompany, U::Rand,
            R::Sum, {"package", "employerFund", "employerUif", "skillsLevy", "employerCarCost"});
}

void PackageWorking::afterStop(Working& w, const PackageInput& in, const PackageResult& r) {
    const bool grossUp = in.direction == PackageDirection::GrossUp;
    w.add(grossUp ? "requiredNet" : "package", {grossUp ? "Net salary required" : "Total package"},
          in.requiredNetOrPackage, U::Rand);
    w.add("employeeMedical", {"Employee's medical aid contributions"}, in.employeeMedical, U::Rand);
    w.add("employerMedical", {"Employer's medical aid contributions"}, in.employerMedical, U::Rand);
    w.add("otherFringeBenefits", {"Other taxable fringe benefits"}, in.otherTaxableFringeBenefits,
          U::Rand);
    w.add("otherExpenses", {"Other expenses"}, in.otherExpensesTotal(), U::Rand);
    w.add("employerCarCost", {"Employer's cost of the car"}, in.employerCarCost, U::Rand);
    w.add("employeeFund", {"Employee's fund contribution, as it stands"}, r.employeeFund, U::Rand);
    w.add("employerFund", {"Employer's fund contribution, as it stands"}, r.employerFund, U::Rand);
    w.add("medicalDeductions",
          {grossUp ? "Medical deductions (65 and older only)" : "Medical deductions (none)"},
          r.medicalDeductions, U::Rand);
    // Nothing was worked: the figures of the last calculation stand (0 when there was none).
    w.add("employeeUif", {"UIF of the employee, as last worked out"}, r.employeeUif, U::Rand);
    w.add("employerUif", {"UIF of the employer, as last worked out"}, r.employerUif, U::Rand);
    w.add("skillsLevy", {"Skills development levy, as last worked out"}, r.skillsLevy, U::Rand);
    w.add("taxDeduction", {"Tax deduction, as last worked out"}, r.taxDeduction, U::Rand);
    if (grossUp) {
        w.add("grossSalary", {"Gross salary"}, r.grossSalary, U::Rand, R::Sum,
              {"requiredNet", "medicalDeductions", "employeeUif", "taxDeduction", "employeeMedical",
               "otherExpenses", "employeeFund"});
        w.add("totalCostToCompany", {"Total cost to the company"}, r.totalCostToCompany, U::Rand,
              R::Sum,
              {"grossSalary", "employerMedical", "employerUif", "skillsLevy", "employerCarCost",
               "employerFund"});
        return;
    }
    w.add("takeHomePay", {"Take-home pay"}, r.takeHomePay, U::Rand, R::Difference,
          {"package", "employeeMedical", "otherFringeBenefits", "employeeFund", "medicalDeductions",
           "employeeUif", "taxDeduction", "employerMedical", "employerFund", "otherExpenses"});
    w.add("totalCostToCompany", {"Total cost to the company"}, r.totalCostToCompany, U::Rand,
          R::Sum, {"package", "employerFund", "employerUif", "skillsLevy", "employerCarCost"});
}
