#include "periodic/PayItemsCheck.h"

#include "common/EntryRules.h"

std::optional<Refusal> checkPayItems(const PayItems& pay, const char* travelAllowanceLabel) {
    if (!EntryRules::isAge(pay.age))
        return Refusal{EntryRules::kIncorrectAge, EntryRules::ageOutOfRange(), "age"};
    struct Amount {
        double value;
        const char* label;
        const char* field;
    };
    const Amount amounts[] = {
        {pay.salary, "Salary/remuneration", "salary"},
        {pay.employerMedical, "Employer's med aid contrib.", "employerMedical"},
        {pay.employeeMedical, "Employee's med aid contrib.", "employeeMedical"},
        {pay.employerFund, "Employer's R/Fund contributions", "employerFund"},
        {pay.employeeFund, "Employee's R/Fund contributions", "employeeFund"},
        {pay.commissions, "Commissions", "commissions"},
        {pay.bonus, "Bonus", "bonus"},
        {pay.travelAllowance, travelAllowanceLabel, "travelAllowance"},
    };
    for (const Amount& amount : amounts)
        if (!EntryRules::isAmount(amount.value))
            return Refusal{EntryRules::kIncorrectAmount, EntryRules::negativeAmount(amount.label),
                           amount.field};
    return std::nullopt;
}
