#pragma once

#include "periodic/PayItems.h"

/// The monthly check's inputs: one month's pay items, the medical scheme beneficiaries and the
/// period, which lies within one calendar month of the tax year. A new value holds the
/// window's load values: all of March 2022, everything else 0.
struct MonthlyCheckInput {
    static constexpr int kLoadStartDate = 44621; ///< 01/03/2022
    static constexpr int kLoadEndDate = 44651;   ///< 31/03/2022

    PayItems pay;
    short beneficiaries = 0;
    int startDate = kLoadStartDate; ///< day serial
    int endDate = kLoadEndDate;     ///< day serial
};
