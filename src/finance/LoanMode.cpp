#include "finance/LoanMode.h"

#include <array>

namespace LoanModes {

namespace {

constexpr std::array<std::string_view, 4> kTexts = {
    "Monthly repayment",
    "Principal amount",
    "Repayment period",
    "Interest rate",
};

} // namespace

std::string_view text(LoanMode mode) {
    return kTexts.at(static_cast<std::size_t>(mode));
}

std::optional<LoanMode> fromText(std::string_view text) {
    for (std::size_t index = 0; index < kTexts.size(); ++index)
        if (kTexts[index] == text)
            return static_cast<LoanMode>(index);
    return std::nullopt;
}

} // namespace LoanModes
