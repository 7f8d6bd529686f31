#pragma once

#include "common/ResultFields.h"
#include "vehicle/TravelAllowanceRecord.h"

/// The named results of a travel allowance claim, as the window shows them (pass
/// CarAllowanceOutcome::shown): distances and rates as numbers, rand amounts as amounts.
ResultFields travelResultFields(const TravelAllowanceRecord& shown);
