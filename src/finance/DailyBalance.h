#pragma once

#include "common/Working.h"

/// Simple interest on a capital amount between two dates.
struct DailyBalanceResult {
    int days = 0;       ///< end date - start date
    float interest = 0; ///< single precision, as the window keeps it
};

/// Days = end date - start date (day serials); interest = capital x rate / 100 x days / 365,
/// kept in single precision. Capital and rate are single precision, as the state keeps them.
/// With a `working`, the steps are written there, the interest last.
DailyBalanceResult calculateDailyBalance(float capital, float rate, int startDate, int endDate,
                                         Working* working = nullptr);
