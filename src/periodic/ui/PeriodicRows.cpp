#include "periodic/ui/PeriodicRows.h"

namespace PeriodicRows {

std::vector<CalculatorRow> payItems(PayItems& pay, const PayNames& names,
                                    CalculatorRow::Field amounts) {
    auto amount = [amounts](const char* label, const char* name, double& item, const char* key) {
        return (amounts == CalculatorRow::Field::RandAndCents
                    ? CalculatorRow::randAndCents(label, name, item)
                    : CalculatorRow::wholeRand(label, name, item))
            .keyed(key);
    };
    return {amount("Salary/remuneration", names.salary, pay.salary, "salary"),
            amount("Employer's med aid contrib.", "numEmpERMedAidCont", pay.employerMedical,
                   "employerMedical"),
            amount("Employee's med aid contrib.", "numEmpEEMedAidCont", pay.employeeMedical,
                   "employeeMedical"),
            CalculatorRow::wholeRand("Employer's R/Fund contributions ", "numEmpRRFundCont",
                                     pay.employerFund)
                .keyed("employerFund"),
            CalculatorRow::wholeRand("Employee's R/Fund contributions", "numEmpERFundCont",
                                     pay.employeeFund)
                .keyed("employeeFund"),
            amount("Commissions", names.commissions, pay.commissions, "commissions"),
            amount("Bonus", names.bonus, pay.bonus, "bonus")};
}

} // namespace PeriodicRows
