#pragma once

#include "vehicle/CompanyCarRecord.h"

#include <vector>

/// The company cars of one employee, kept for the whole run. records[0] is the blank template a
/// new car starts from; records[1..carCount] are the cars.
struct CompanyCarRegister {
    std::vector<CompanyCarRecord> records{CompanyCarRecord{}};
    short carCount = 0;
    short currentCar = 0;
    short shownNumber = 0;
    short autoSplit = 0; ///< "Auto-calculate f/benefit splits"
    double Actual3802 = 0;
};
