#pragma once

/// The texts of the salary package windows' messages and warning line.
namespace PackageMessages {

inline constexpr const char* kFringeBenefitsAboveNet = "Fringe benefits more than salary required!";
inline constexpr const char* kFundWarning = "R/Fund contributions exceed allowable limits!";

inline constexpr const char* kNetOutOfReachTitle = "Net Salary Out Of Reach!";
inline constexpr const char* kNetOutOfReach =
    "No gross salary gives a net salary above the one required with these choices: the "
    "retirement fund and UIF percentages under Settings leave too little of each further rand, "
    "or the net salary required is too large.";

} // namespace PackageMessages
