#include "periodic/PeriodCheckFigures.h"

#include "common/Rounding.h"
#include "periodic/IncomeMeasures.h"

PeriodCheckFigures PeriodCheckFigures::of(const PayrollRules& rules, const PeriodCheckTerms& terms,
                                          const PayItems& pay, const PeriodicSetup& setup) {
    PeriodCheckFigures f;
    if (pay.employerMedical > 0 || pay.employeeMedical > 0)
        f.feesTaxCredit = terms.feesTaxCredit();

    f.taxableTravelAllowance =
        rules.TaxableTravelAllowance(pay.travelAllowance, setup.taIncRate8020);
    const double remuneration = IncomeMeasures::fundRemuneration(pay, f.taxableTravelAllowance);
    f.allowableFundDeduction = rules.RetirementFundDeduction(
        pay.employerFund, pay.employeeFund, remuneration, rules.FundDeductionCap(terms.period));

    PeriodTaxInput taxInput;
    taxInput.period = terms.period;
    taxInput.regularIncome = IncomeMeasures::regularTaxableIncome(pay, f.taxableTravelAllowance,
                                                                  f.allowableFundDeduction);
    taxInput.bonus = pay.bonus;
    taxInput.age = pay.age;
    taxInput.days = terms.days;
    taxInput.normalDays = terms.normalDays;
    taxInput.wholeRandTaxes = terms.wholeRandTaxes;
    f.periodTax = rules.PeriodTax(taxInput);
    f.taxLiability = f.periodTax.taxLiability;

    f.allowableFundDeductionWholeRand = Rounding::nearestRand(f.allowableFundDeduction);
    f.taxableTravelAllowanceWholeRand = Rounding::nearestRand(f.taxableTravelAllowance);

    if (terms.withUifAndLevy) {
        f.uifCeiling = rules.UifCeiling(terms.period, setup.uifLimit);
        f.uifAndLevy = UifAndLevy::of(rules, pay, f.taxableTravelAllowance,
                                      f.allowableFundDeduction, f.uifCeiling, setup);
    }

    f.additionalCredit = rules.AdditionalMedicalCredit(pay.age, pay.employerMedical,
                                                       pay.employeeMedical, f.feesTaxCredit);
    f.totalTaxDeduction =
        rules.NetTaxDeduction(f.taxLiability, f.feesTaxCredit, f.additionalCredit);
    return f;
}
