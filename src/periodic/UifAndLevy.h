#pragma once

#include "periodic/PayItems.h"
#include "taxcore/PayrollRules.h"
#include "taxcore/PeriodicSetup.h"

/// UIF and the skills development levy of one pay period, as the monthly, fortnightly, weekly
/// and daily checks work them out (the annual check has neither).
struct UifAndLevy {
    double uifBase = 0;
    double employeeUif = 0;
    double employerUif = 0;
    double skillsLevy = 0;

    /// UIF on the period's UIF base up to the period's ceiling, and the levy on the UIF base less
    /// the fund deduction plus commissions.
    static UifAndLevy of(const PayrollRules& rules, const PayItems& pay, double taxableTravel,
                         double fundDeduction, double uifCeiling, const PeriodicSetup& setup);
};
