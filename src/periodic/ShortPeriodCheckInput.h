#pragma once

#include "periodic/PayItems.h"
#include "taxcore/PayPeriod.h"

/// The inputs of the fortnightly, weekly and daily checks: one period's pay items, the medical
/// scheme beneficiaries and, for a fortnight or a week, the normal days of the period and the
/// days of this period (the daily check has no day counts).
struct ShortPeriodCheckInput {
    static constexpr int kFortnightDays = 14; ///< load value of both fortnight counts
    static constexpr int kWorkWeekDays = 7;   ///< load value of both work-week counts

    PayItems pay;
    short beneficiaries = 0;
    int normalDays = 0; ///< "Normal fortnight" / "Normal work week"
    int periodDays = 0; ///< "This fortnight" / "This work week"

    /// The window's load values for a period: all amounts 0, the day counts 14/14 or 7/7.
    static ShortPeriodCheckInput loadValues(PayPeriod period) {
        ShortPeriodCheckInput input;
        const int days = period == PayPeriod::Fortnight ? kFortnightDays
                         : period == PayPeriod::Week    ? kWorkWeekDays
                                                        : 0;
        input.normalDays = days;
        input.periodDays = days;
        return input;
    }
};
