#include "package/PackageResultFields.h"

ResultFields packageResultFields(const PackageResult& r) {
    using F = ResultField;
    ResultFields fields;
    if (r.direction == PackageDirection::GrossUp) {
        fields.push_back(F::amount("cashSalary", r.cashSalary));
        fields.push_back(F::amount("grossSalary", r.grossSalary));
    } else {
        fields.push_back(F::amount("takeHomePay", r.takeHomePay));
    }
    fields.insert(fields.end(), {
                                    F::amount("totalCostToCompany", r.totalCostToCompany),
                                    F::amount("onceOffCarCost", r.onceOffCarCost),
                                    F::amount("taxDue", r.taxDue),
                                    F::amount("taxCredits", r.taxCredits),
                                    F::amount("taxDeduction", r.taxDeduction),
                                    F::amount("employeeUif", r.employeeUif),
                                    F::amount("employerUif", r.employerUif),
                                    F::amount("skillsLevy", r.skillsLevy),
                                    F::amount("employeeFund", r.employeeFund),
                                    F::amount("employerFund", r.employerFund),
                                    F::amount("fundDeductionLimit", r.fundDeductionLimit),
                                    F::flag("fundWarning", r.fundWarning),
                                    F::amount("carFringeBenefit", r.carFringeBenefit),
                                });
    return fields;
}
