#pragma once

#include "vehicle/CompanyCarRegister.h"

#include <initializer_list>

/// A car priced 300 000 for the whole tax year, no maintenance plan, no logbook, nothing else.
inline CompanyCarRecord wholeYearCar(const char* registration = "CA 123-456") {
    CompanyCarRecord car;
    car.CCRegNumber = registration;
    car.CCPrice = 300000;
    return car;
}

/// A register holding `cars` (car 1 first), with car `current` on screen.
inline CompanyCarRegister registerOf(std::initializer_list<CompanyCarRecord> cars,
                                     double actual3802 = 0, short autoSplit = 0,
                                     short current = 1) {
    CompanyCarRegister reg;
    reg.records.insert(reg.records.end(), cars.begin(), cars.end());
    reg.carCount = static_cast<short>(cars.size());
    reg.currentCar = current;
    reg.shownNumber = current;
    reg.autoSplit = autoSplit;
    reg.Actual3802 = actual3802;
    return reg;
}
