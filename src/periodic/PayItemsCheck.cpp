#include "periodic/PayItemsCheck.h"

#include "common/EntryRules.h"

std::optional<Refusal> checkPayItems(const PayItems& pay, const char* travelAllowanceLabel) {
    if (auto refused = EntryRules::ageRefusal(pay.age))
        return refused;
    return EntryRules::negativeAmountRefusal({
        {pay.salary, "Salary/remuneration", "salary"},
        {pay.employerMedical, "Employer's med aid contrib.", "employerMedical"},
        {pay.employeeMedical, "Employee's med aid contrib.", "employeeMedical"},
        {pay.employerFund, "Employer's R/Fund contributions", "employerFund"},
        {pay.employeeFund, "Employee's R/Fund contributions", "employeeFund"},
        {pay.commissions, "Commissions", "commissions"},
        {pay.bonus, "Bonus", "bonus"},
        {pay.travelAllowance, travelAllowanceLabel, "travelAllowance"},
    });
}
