#include "periodic/IncomeMeasures.h"

namespace IncomeMeasures {

double fundRemuneration(const PayItems& pay, double taxableTravel) {
    return pay.salary + pay.employerMedical + pay.commissions + pay.bonus + taxableTravel +
           pay.employerFund;
}

double regularTaxableIncome(const PayItems& pay, double taxableTravel, double fundDeduction) {
    return pay.salary + pay.commissions + taxableTravel - fundDeduction + pay.employerMedical +
           pay.employerFund;
}

double uifBase(const PayItems& pay, double taxableTravel) {
    return pay.salary + pay.employerMedical + pay.bonus + taxableTravel + pay.employerFund;
}

double skillsLevyBase(const PayItems& pay, double uifBase, double fundDeduction) {
    return uifBase - fundDeduction + pay.commissions;
}

} // namespace IncomeMeasures
