#pragma once

#include "common/ResultFields.h"
#include "taxcore/ZovorAziResult.h"

/// ZovorAzi's results by name, at full precision: the scale's make-up of the tax, the rebate,
/// the tax commitment and the average rates.
ResultFields ZovorAziResultFields(const ZovorAziResult& result);
