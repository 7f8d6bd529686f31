#pragma once

#include "common/ResultFields.h"
#include "package/PackageResult.h"

/// The named results of a package calculation, in the order they are written: the cash salary
/// (gross-up only), the gross salary (gross-up) or take-home pay (forward), the cost to company,
/// the once-off car cost, the tax, UIF, levy and fund figures, the fund warning and the car
/// fringe benefit.
ResultFields packageResultFields(const PackageResult& result);
