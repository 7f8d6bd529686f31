#pragma once

#include "common/DaySerial.h"
#include "taxcore/PeriodicSetup.h"

/// Small helpers the period check tests share.
namespace CheckTestSupport {

inline int date(int day, int month, int year) {
    return DaySerial::fromYmd(year, month, day);
}

/// The year's standing choices with another UIF limit.
inline PeriodicSetup setupWithUifLimit(double limit) {
    PeriodicSetup setup;
    setup.uifLimit = limit;
    return setup;
}

} // namespace CheckTestSupport
