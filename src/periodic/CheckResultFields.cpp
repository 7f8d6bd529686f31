#include "periodic/CheckResultFields.h"

#include <algorithm>

namespace CheckResultFields {
namespace {

using F = ResultField;

std::vector<std::string_view> keysIn(const ResultFields& fields) {
    std::vector<std::string_view> keys;
    for (const ResultField& field : fields)
        keys.push_back(field.key);
    return keys;
}

/// Adds the names of `more` that `merged` lacks, each after the name it follows in `more`.
void mergeInto(std::vector<std::string_view>& merged, const std::vector<std::string_view>& more) {
    auto insertAt = merged.begin();
    for (const std::string_view key : more) {
        const auto found = std::find(merged.begin(), merged.end(), key);
        insertAt = found != merged.end() ? found + 1 : merged.insert(insertAt, key) + 1;
    }
}

} // namespace

ResultFields of(const AnnualCheckResult& r) {
    return {F::amount("allowableFundDeduction", r.allowableFundDeduction),
            F::amount("allowableFundDeductionWholeRand", r.allowableFundDeductionWholeRand),
            F::amount("taxLiability", r.taxLiability),
            F::amount("feesTaxCredit", r.feesTaxCredit),
            F::amount("additionalCredit", r.additionalCredit),
            F::amount("totalTaxDeduction", r.totalTaxDeduction),
            F::amount("paye", r.paye)};
}

ResultFields of(const MonthlyCheckResult& r) {
    return {F::amount("allowableFundDeduction", r.allowableFundDeduction),
            F::amount("allowableFundDeductionWholeRand", r.allowableFundDeductionWholeRand),
            F::amount("taxableTravelAllowance", r.taxableTravelAllowance),
            F::amount("taxLiability", r.taxLiability),
            F::amount("feesTaxCredit", r.feesTaxCredit),
            F::amount("additionalCredit", r.additionalCredit),
            F::amount("totalTaxDeduction", r.totalTaxDeduction),
            F::amount("employeeUif", r.employeeUif),
            F::amount("employerUif", r.employerUif),
            F::amount("skillsLevy", r.skillsLevy)};
}

ResultFields of(const ShortPeriodCheckResult& r) {
    return {F::amount("allowableFundDeduction", r.allowableFundDeduction),
            F::amount("allowableFundDeductionWholeRand", r.allowableFundDeductionWholeRand),
            F::amount("taxLiability", r.taxLiability),
            F::amount("feesTaxCredit", r.feesTaxCredit),
            F::amount("additionalCredit", r.additionalCredit),
            F::amount("totalTaxDeduction", r.totalTaxDeduction),
            F::amount("employeeUif", r.employeeUif),
            F::amount("employerUif", r.employerUif),
            F::amount("skillsLevy", r.skillsLevy)};
}

const std::vector<std::string_view>& keysOf(PayPeriod period) {
    static const std::vector<std::string_view> kAnnual = keysIn(of(AnnualCheckResult{}));
    static const std::vector<std::string_view> kMonthly = keysIn(of(MonthlyCheckResult{}));
    static const std::vector<std::string_view> kShort = keysIn(of(ShortPeriodCheckResult{}));
    switch (period) {
    case PayPeriod::Annual:
        return kAnnual;
    case PayPeriod::Month:
        return kMonthly;
    default:
        return kShort;
    }
}

const std::vector<std::string_view>& allKeys() {
    static const std::vector<std::string_view> kAll = [] {
        std::vector<std::string_view> all = keysOf(PayPeriod::Month);
        mergeInto(all, keysOf(PayPeriod::Annual));
        mergeInto(all, keysOf(PayPeriod::Fortnight));
        return all;
    }();
    return kAll;
}

} // namespace CheckResultFields
