#include "common/EntryRules.h"

#include "common/FieldLimits.h"

namespace EntryRules {

bool isAmount(double amount) {
    return amount >= 0;
}

bool isAge(double age) {
    return age >= 0 && age <= FieldLimits::kOldestAge;
}

std::string negativeAmount(const std::string& label) {
    return "\"" + label + "\" cannot be negative: please enter an amount of 0 or more.";
}

std::string ageOutOfRange() {
    return "Please enter an age between 0 and " + std::to_string(FieldLimits::kOldestAge) +
           " years.";
}

std::optional<Refusal> ageRefusal(double age) {
    if (isAge(age))
        return std::nullopt;
    return Refusal{kIncorrectAge, ageOutOfRange(), "age"};
}

std::optional<Refusal> negativeAmountRefusal(const std::vector<LabelledAmount>& amounts) {
    for (const LabelledAmount& amount : amounts)
        if (!isAmount(amount.value))
            return Refusal{kIncorrectAmount, negativeAmount(amount.label), amount.field};
    return std::nullopt;
}

} // namespace EntryRules
