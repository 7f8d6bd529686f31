#include "periodic/UifAndLevy.h"

#include "periodic/IncomeMeasures.h"

UifAndLevy UifAndLevy::of(const PayrollRules& rules, const PayItems& pay, double taxableTravel,
                          double fundDeduction, double uifCeiling, const PeriodicSetup& setup) {
    UifAndLevy result;
    result.uifBase = IncomeMeasures::uifBase(pay, taxableTravel);
    const UifAmounts uif =
        rules.UifContributions(result.uifBase, uifCeiling, setup.employeeUIF, setup.employerUIF);
    result.employeeUif = uif.employee;
    result.employerUif = uif.employer;
    result.skillsLevy = rules.SkillsLevy(
        IncomeMeasures::skillsLevyBase(pay, result.uifBase, fundDeduction), setup.skillLevy);
    return result;
}
