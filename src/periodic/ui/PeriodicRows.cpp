#include "periodic/ui/PeriodicRows.h"

namespace PeriodicRows {

std::vector<CalculatorRow> payItems(PayItems& pay, const PayNames& names,
                                    CalculatorRow::Field amounts) {
    auto amount = [amounts](const char* label, const char* name, double& item) {
        return amounts == CalculatorRow::Field::RandAndCents
                   ? CalculatorRow::randAndCents(label, name, item)
                   : CalculatorRow::wholeRand(label, name, item);
    };
    return {amount("Salary/remuneration", names.salary, pay.salary),
            amount("Employer's med aid contrib.", "numEmpERMedAidCont", pay.employerMedical),
            amount("Employee's med aid contrib.", "numEmpEEMedAidCont", pay.employeeMedical),
            CalculatorRow::wholeRand("Employer's R/Fund contributions ", "numEmpRRFundCont",
                                     pay.employerFund),
            CalculatorRow::wholeRand("Employee's R/Fund contributions", "numEmpERFundCont",
                                     pay.employeeFund),
            amount("Commissions", names.commissions, pay.commissions),
            amount("Bonus", names.bonus, pay.bonus)};
}

} // namespace PeriodicRows
