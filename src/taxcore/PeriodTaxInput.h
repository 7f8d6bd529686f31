#pragma once

#include "taxcore/PayPeriod.h"

/// What the tax of a pay period is worked from.
struct PeriodTaxInput {
    PayPeriod period = PayPeriod::Month;
    double regularIncome = 0; ///< the period's regular taxable income, the bonus left out
    double bonus = 0;         ///< taxed in full in the period, never annualised
    short age = 0;
    /// Annual: end date - start date + 1; Month: days worked; Fortnight and Week: this
    /// period's days. Not used for Day.
    double days = 0;
    /// Month: normal days of the month; Fortnight and Week: normal days of the period.
    /// Not used for Annual and Day.
    double normalDays = 0;
    /// Annual only: both taxes are cut down to whole rand before they are floored (the annual
    /// check sets it when travel allowance + commissions > 0).
    bool wholeRandTaxes = false;
};
