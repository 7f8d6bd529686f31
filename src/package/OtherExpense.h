#pragma once

#include <string>

/// One further expense paid out of the salary or the package, with its description.
struct OtherExpense {
    std::string description;
    double amount = 0;
};
