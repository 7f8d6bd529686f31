#include "periodic/CheckResultFields.h"

#include <algorithm>

namespace CheckResultFields {
namespace {

using F = ResultField;

/// The result names of a check, from the one list of its results.
template <typename CheckResult> std::vector<std::string_view> namesOf() {
    ResultFields fields;
    fill(fields, CheckResult{});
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

void fill(ResultFields& fields, const AnnualCheckResult& r) {
    fields.assign({F::amount("allowableFundDeduction", r.allowableFundDeduction),
                   F::amount("allowableFundDeductionWholeRand", r.allowableFundDeductionWholeRand),
                   F::amount("taxLiability", r.taxLiability),
                   F::amount("feesTaxCredit", r.feesTaxCredit),
                   F::amount("additionalCredit", r.additionalCredit),
                   F::amount("totalTaxDeduction", r.totalTaxDeduction), F::amount("paye", r.paye)});
}

void fill(ResultFields& fields, const MonthlyCheckResult& r) {
    fields.assign({F::amount("allowableFundDeduction", r.allowableFundDeduction),
                   F::amount("allowableFundDeductionWholeRand", r.allowableFundDeductionWholeRand),
                   F::amount("taxableTravelAllowance", r.taxableTravelAllowance),
                   F::amount("taxLiability", r.taxLiability),
                   F::amount("feesTaxCredit", r.feesTaxCredit),
                   F::amount("additionalCredit", r.additionalCredit),
                   F::amount("totalTaxDeduction", r.totalTaxDeduction),
                   F::amount("employeeUif", r.employeeUif), F::amount("employerUif", r.employerUif),
                   F::amount("skillsLevy", r.skillsLevy)});
}

void fill(ResultFields& fields, const ShortPeriodCheckResult& r) {
    fields.assign({F::amount("allowableFundDeduction", r.allowableFundDeduction),
                   F::amount("allowableFundDeductionWholeRand", r.allowableFundDeductionWholeRand),
                   F::amount("taxLiability", r.taxLiability),
                   F::amount("feesTaxCredit", r.feesTaxCredit),
                   F::amount("additionalCredit", r.additionalCredit),
                   F::amount("totalTaxDeduction", r.totalTaxDeduction),
                   F::amount("employeeUif", r.employeeUif), F::amount("employerUif", r.employerUif),
                   F::amount("skillsLevy", r.skillsLevy)});
}

const std::vector<std::string_view>& keysOf(PayPeriod period) {
    static const std::vector<std::string_view> kAnnual = namesOf<AnnualCheckResult>();
    static const std::vector<std::string_view> kMonthly = namesOf<MonthlyCheckResult>();
    static const std::vector<std::string_view> kShort = namesOf<ShortPeriodCheckResult>();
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
