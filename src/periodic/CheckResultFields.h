#pragma once

#include "common/ResultFields.h"
#include "periodic/AnnualCheckResult.h"
#include "periodic/MonthlyCheckResult.h"
#include "periodic/ShortPeriodCheckResult.h"
#include "taxcore/PayPeriod.h"

#include <string_view>
#include <vector>

/// The results of the pay-period checks by name, as amounts in rand and cents: the one list
/// each check's JSON object, CSV columns and command-line output are written from.
namespace CheckResultFields {

/// Fill `fields` with a check's results, replacing what it held. A batch passes the same list
/// for every row, so a row's results reuse its room rather than allocating their own.
void fill(ResultFields& fields, const AnnualCheckResult& result);
void fill(ResultFields& fields, const MonthlyCheckResult& result);
/// The fortnightly, weekly and daily checks.
void fill(ResultFields& fields, const ShortPeriodCheckResult& result);

/// The result names of a period's check, in order.
const std::vector<std::string_view>& keysOf(PayPeriod period);

/// Every result name of any period, in the order a batch of mixed periods writes them: each
/// period's names keep their order, and a name only some periods have stands after the name it
/// follows in those periods.
const std::vector<std::string_view>& allKeys();

} // namespace CheckResultFields
