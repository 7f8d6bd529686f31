#pragma once

#include "kit/CalculatorRow.h"
#include "periodic/PayItems.h"

#include <vector>

/// The rows the period checks share, as tables: the pay items from the salary to the bonus,
/// and the results every check shows under them.
namespace PeriodicRows {

/// The object names that differ from check to check.
struct PayNames {
    const char* salary;
    const char* commissions;
    const char* bonus;
};

/// "Salary/remuneration" to "Bonus": the salary, the medical contributions, the commissions and
/// the bonus typed as `amounts` (whole rand, or rand and cents), the fund contributions in whole
/// rand.
std::vector<CalculatorRow> payItems(PayItems& pay, const PayNames& names,
                                    CalculatorRow::Field amounts);

template <typename Result> CalculatorRow fundDeduction(const Result& result) {
    return CalculatorRow::result("Allowable R/Fund deduction", "numAllowableRFundDed",
                                 DisplayMask::Whole, result.allowableFundDeductionWholeRand);
}

template <typename Result> std::vector<CalculatorRow> uif(const Result& result) {
    return {
        CalculatorRow::result("UIF contribution Employee", "numMAns1", DisplayMask::TwoDecimals,
                              result.employeeUif),
        CalculatorRow::result("UIF contribution Employer", "numMAns2", DisplayMask::TwoDecimals,
                              result.employerUif),
        CalculatorRow::result("S.D.L.", "numMAns3", DisplayMask::TwoDecimals, result.skillsLevy)};
}

template <typename Result> std::vector<CalculatorRow> taxAndCredits(const Result& result) {
    return {CalculatorRow::result("Tax liability", "numMAns", DisplayMask::TwoDecimals,
                                  result.taxLiability),
            CalculatorRow::result("Tax credits for beneficiaries", "numTaxCredit",
                                  DisplayMask::TwoDecimals, result.feesTaxCredit),
            CalculatorRow::result("Tax credits for contributions", "numMTCForContri",
                                  DisplayMask::TwoDecimals, result.additionalCredit),
            CalculatorRow::result("Total tax deduction", "numTaxLiability",
                                  DisplayMask::TwoDecimals, result.totalTaxDeduction)};
}

} // namespace PeriodicRows
