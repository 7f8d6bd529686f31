#include "periodic/PeriodCheckFigures.h"

#include "common/Rounding.h"
#include "periodic/IncomeMeasures.h"
#include "periodic/PeriodCheckWorking.h"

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
    Working* const w = terms.working;
    if (w) {
        PeriodCheckWorking::payItems(*w, pay, setup, f.taxableTravelAllowance);
        PeriodCheckWorking::fundDeduction(*w, rules, terms.period, pay, remuneration,
                                          f.allowableFundDeduction);
    }

    PeriodTaxInput taxInput;
    taxInput.period = terms.period;
    taxInput.regularIncome = IncomeMeasures::regularTaxableIncome(pay, f.taxableTravelAllowance,
                                                                  f.allowableFundDeduction);
    taxInput.bonus = pay.bonus;
    taxInput.age = pay.age;
    taxInput.days = terms.days;
    taxInput.normalDays = terms.normalDays;
    taxInput.wholeRandTaxes = terms.wholeRandTaxes;
    if (w)
        PeriodCheckWorking::regularTaxableIncome(*w, taxInput.regularIncome,
                                                 f.allowableFundDeduction);
    f.periodTax = rules.PeriodTax(taxInput, w);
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
    if (w) {
        PeriodCheckWorking::wholeRand(*w, f);
        if (terms.withUifAndLevy)
            PeriodCheckWorking::uifAndLevy(*w, f, setup, pay);
        PeriodCheckWorking::credits(*w, rules, terms, pay, f);
        PeriodCheckWorking::totalTaxDeduction(*w, f);
    }
    return f;
}
