#pragma once

#include "periodic/CheckError.h"
#include "periodic/PayItems.h"

#include <optional>

/// The object names of the fields a check's window types its pay items into, so that a refusal
/// puts the focus where the clerk types the figure again.
struct PayItemFields {
    const char* age;
    const char* salary;
    const char* commissions;
    const char* bonus;
    const char* travelAllowance;
    const char* travelAllowanceLabel = "Travel allowance received";
};

/// Refuses pay items that are no figures of a pay slip, the first from the top of the window:
/// an age outside 0 to the oldest age, or an amount below 0 (a negative salary would give a
/// negative UIF and skills levy).
std::optional<CheckError> checkPayItems(const PayItems& pay, const PayItemFields& fields);
