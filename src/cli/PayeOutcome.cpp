#include "cli/PayeOutcome.h"

std::string_view PayeOutcome::columnName(Column column) {
    switch (column) {
    case AllowableFundDeduction:
        return "allowableFundDeduction";
    case AllowableFundDeductionWholeRand:
        return "allowableFundDeductionWholeRand";
    case TaxableTravelAllowance:
        return "taxableTravelAllowance";
    case TaxLiability:
        return "taxLiability";
    case FeesTaxCredit:
        return "feesTaxCredit";
    case AdditionalCredit:
        return "additionalCredit";
    case TotalTaxDeduction:
        return "totalTaxDeduction";
    case Paye:
        return "paye";
    case EmployeeUif:
        return "employeeUif";
    case EmployerUif:
        return "employerUif";
    case SkillsLevy:
        return "skillsLevy";
    case kColumnCount:
        break;
    }
    return "";
}

const std::vector<PayeOutcome::Column>& PayeOutcome::columnsOf(PayPeriod period) {
    static const std::vector<Column> kAnnual{AllowableFundDeduction,
                                             AllowableFundDeductionWholeRand,
                                             TaxLiability,
                                             FeesTaxCredit,
                                             AdditionalCredit,
                                             TotalTaxDeduction,
                                             Paye};
    static const std::vector<Column> kMonthly{AllowableFundDeduction,
                                              AllowableFundDeductionWholeRand,
                                              TaxableTravelAllowance,
                                              TaxLiability,
                                              FeesTaxCredit,
                                              AdditionalCredit,
                                              TotalTaxDeduction,
                                              EmployeeUif,
                                              EmployerUif,
                                              SkillsLevy};
    static const std::vector<Column> kShort{AllowableFundDeduction,
                                            AllowableFundDeductionWholeRand,
                                            TaxLiability,
                                            FeesTaxCredit,
                                            AdditionalCredit,
                                            TotalTaxDeduction,
                                            EmployeeUif,
                                            EmployerUif,
                                            SkillsLevy};
    switch (period) {
    case PayPeriod::Annual:
        return kAnnual;
    case PayPeriod::Month:
        return kMonthly;
    default:
        return kShort;
    }
}
