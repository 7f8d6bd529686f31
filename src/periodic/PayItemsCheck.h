#pragma once

#include "common/Refusal.h"
#include "periodic/PayItems.h"

#include <optional>

/// Refuses pay items that are no figures of a pay slip, the first from the top of the window:
/// an age outside 0 to the oldest age, or an amount below 0 (a negative salary would give a
/// negative UIF and skills levy). The refusal names the pay item by its field in PayItems
/// ("age", "salary", "travelAllowance"); the travel allowance's message names it as
/// `travelAllowanceLabel`, the words its window labels it with.
std::optional<Refusal>
checkPayItems(const PayItems& pay, const char* travelAllowanceLabel = "Travel allowance received");
