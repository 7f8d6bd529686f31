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

/// One amount of a check's result: its key and where the result holds it.
template <typename Result> struct AmountOf {
    std::string_view key;
    double Result::*value;
};

/// Fills `fields` with the amounts of the list. A batch passes the fields of its last row, which
/// most often hold this very list: then only the values change, and nothing is built anew.
template <typename Result, std::size_t N>
void fillAmounts(ResultFields& fields, const AmountOf<Result> (&list)[N], const Result& r) {
    if (fields.size() == N) {
        std::size_t i = 0;
        for (; i < N; ++i) {
            double* const value = std::get_if<double>(&fields[i].value);
            if (!value || fields[i].key.data() != list[i].key.data() ||
                fields[i].key.size() != list[i].key.size() || fields[i].unit != ResultUnit::Amount)
                break; // another list: built anew below
            *value = r.*list[i].value;
        }
        if (i == N)
            return;
    }
    fields.clear();
    for (const AmountOf<Result>& amount : list)
        fields.push_back(F::amount(amount.key, r.*amount.value));
}

} // namespace

void fill(ResultFields& fields, const AnnualCheckResult& r) {
    using R = AnnualCheckResult;
    static constexpr AmountOf<R> kAmounts[] = {
        {"allowableFundDeduction", &R::allowableFundDeduction},
        {"allowableFundDeductionWholeRand", &R::allowableFundDeductionWholeRand},
        {"taxLiability", &R::taxLiability},
        {"feesTaxCredit", &R::feesTaxCredit},
        {"additionalCredit", &R::additionalCredit},
        {"totalTaxDeduction", &R::totalTaxDeduction},
        {"paye", &R::paye}};
    fillAmounts(fields, kAmounts, r);
}

void fill(ResultFields& fields, const MonthlyCheckResult& r) {
    using R = MonthlyCheckResult;
    static constexpr AmountOf<R> kAmounts[] = {
        {"allowableFundDeduction", &R::allowableFundDeduction},
        {"allowableFundDeductionWholeRand", &R::allowableFundDeductionWholeRand},
        {"taxableTravelAllowance", &R::taxableTravelAllowance},
        {"taxLiability", &R::taxLiability},
        {"feesTaxCredit", &R::feesTaxCredit},
        {"additionalCredit", &R::additionalCredit},
        {"totalTaxDeduction", &R::totalTaxDeduction},
        {"employeeUif", &R::employeeUif},
        {"employerUif", &R::employerUif},
        {"skillsLevy", &R::skillsLevy}};
    fillAmounts(fields, kAmounts, r);
}

void fill(ResultFields& fields, const ShortPeriodCheckResult& r) {
    using R = ShortPeriodCheckResult;
    static constexpr AmountOf<R> kAmounts[] = {
        {"allowableFundDeduction", &R::allowableFundDeduction},
        {"allowableFundDeductionWholeRand", &R::allowableFundDeductionWholeRand},
        {"taxLiability", &R::taxLiability},
        {"feesTaxCredit", &R::feesTaxCredit},
        {"additionalCredit", &R::additionalCredit},
        {"totalTaxDeduction", &R::totalTaxDeduction},
        {"employeeUif", &R::employeeUif},
        {"employerUif", &R::employerUif},
        {"skillsLevy", &R::skillsLevy}};
    fillAmounts(fields, kAmounts, r);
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
