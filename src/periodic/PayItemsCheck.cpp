#include "periodic/PayItemsCheck.h"

#include "common/EntryRules.h"

std::optional<CheckError> checkPayItems(const PayItems& pay, const PayItemFields& fields) {
    if (!EntryRules::isAge(pay.age))
        return CheckError{EntryRules::kIncorrectAge, EntryRules::ageOutOfRange(), fields.age};
    struct Amount {
        double value;
        const char* label;
        const char* field;
    };
    const Amount amounts[] = {
        {pay.salary, "Salary/remuneration", fields.salary},
        {pay.employerMedical, "Employer's med aid contrib.", "numEmpERMedAidCont"},
        {pay.employeeMedical, "Employee's med aid contrib.", "numEmpEEMedAidCont"},
        {pay.employerFund, "Employer's R/Fund contributions", "numEmpRRFundCont"},
        {pay.employeeFund, "Employee's R/Fund contributions", "numEmpERFundCont"},
        {pay.commissions, "Commissions", fields.commissions},
        {pay.bonus, "Bonus", fields.bonus},
        {pay.travelAllowance, fields.travelAllowanceLabel, fields.travelAllowance},
    };
    for (const Amount& amount : amounts)
        if (!EntryRules::isAmount(amount.value))
            return CheckError{EntryRules::kIncorrectAmount,
                              EntryRules::negativeAmount(amount.label), amount.field};
    return std::nullopt;
}
