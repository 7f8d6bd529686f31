#pragma once

#include "periodic/AnnualCheckInput.h"
#include "periodic/AnnualCheckResult.h"
#include "periodic/CheckError.h"
#include "periodic/MonthlyCheckInput.h"
#include "periodic/MonthlyCheckResult.h"
#include "periodic/ShortPeriodCheckInput.h"
#include "periodic/ShortPeriodCheckResult.h"
#include "taxcore/PayPeriod.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

/// What one `paye` case gave: the check's own inputs and results (or the error that stopped
/// it), and the results as the named columns of the JSON object and the CSV file.
struct PayeOutcome {
    /// The result columns, in the order they are written.
    enum Column {
        AllowableFundDeduction,
        AllowableFundDeductionWholeRand,
        TaxableTravelAllowance,
        TaxLiability,
        FeesTaxCredit,
        AdditionalCredit,
        TotalTaxDeduction,
        Paye,
        EmployeeUif,
        EmployerUif,
        SkillsLevy,
        kColumnCount
    };

    /// The camelCase key of a column.
    static std::string_view columnName(Column column);
    /// The columns a period's check has.
    static const std::vector<Column>& columnsOf(PayPeriod period);

    PayPeriod period = PayPeriod::Month;
    std::optional<CheckError> error;
    std::array<double, kColumnCount> values{};

    // The check that ran, with its inputs as given to it.
    AnnualCheckInput annualInput;
    AnnualCheckResult annualResult;
    MonthlyCheckInput monthlyInput;
    MonthlyCheckResult monthlyResult;
    ShortPeriodCheckInput shortInput;
    ShortPeriodCheckResult shortResult;
};
