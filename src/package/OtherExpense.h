#pragma once

#include <cstddef>
#include <string>

/// One further expense paid out of the salary or the package, with its description.
struct OtherExpense {
    /// The longest description, in characters: what the print record's text field takes. The
    /// windows' description fields and trelvan-calc take no more.
    static constexpr std::size_t kLongestDescription = 255;

    std::string description;
    double amount = 0;
};
