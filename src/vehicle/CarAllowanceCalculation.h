#pragma once

#include "common/Working.h"
#include "taxcore/TaxYear2023.h"
#include "vehicle/CarAllowanceOutcome.h"
#include "vehicle/TravelAllowanceRecord.h"

/// The car allowance window's Calculate: sets the period's days from the window's dates (end -
/// start + 1, both day serials) and runs the method the record chooses. The deemed method runs
/// only with a vehicle value, a day count and kept business kilometres; without one of them
/// every deemed result shows 0, and the working holds the figures that decide it and the
/// claim of 0. The actual-cost method always runs.
CarAllowanceOutcome CalculateCarAllowance(const TravelAllowanceRecord& record, int startDate,
                                          int endDate,
                                          const TaxYear2023& year = TaxYear2023::standard(),
                                          Working* working = nullptr);
