#pragma once

#include <optional>
#include <string_view>

/// The quantity the loan calculator solves, as the "Calculate mode" option buttons
/// optLoanCalc(0) to optLoanCalc(3) choose it.
enum class LoanMode {
    MonthlyRepayment = 0,
    PrincipalAmount = 1,
    RepaymentPeriod = 2,
    InterestRate = 3,
};

namespace LoanModes {

/// The mode's text as the window shows it and the state keeps it: "Monthly repayment",
/// "Principal amount", "Repayment period" or "Interest rate".
std::string_view text(LoanMode mode);

/// The mode a text names; no value for any other text.
std::optional<LoanMode> fromText(std::string_view text);

} // namespace LoanModes
