#pragma once

#include "common/ResultFields.h"
#include "vehicle/CompanyCarPass.h"
#include "vehicle/CompanyCarPrintPass.h"

/// The named results of the company cars: `cars`, one row per car keyed by the columns of table
/// "compcar" (the figures the print writes), then the totals of the window's pass,
/// totalAdjustment and totalSarsClaim.
ResultFields companyCarResultFields(const CompanyCarPass& calculated,
                                    const CompanyCarPrintPass& printed);
