#pragma once

#include "taxcore/PayPeriod.h"

/// The period a salary package is stated for: the annual windows work on a year's amounts, the
/// monthly ones on a month's.
enum class PackagePeriod {
    Annual,
    Month,
};

/// The pay period of the payroll rules that a package period uses (fund deduction cap, periods
/// in a year).
inline PayPeriod payPeriodOf(PackagePeriod period) {
    return period == PackagePeriod::Annual ? PayPeriod::Annual : PayPeriod::Month;
}
