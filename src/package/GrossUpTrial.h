#pragma once

/// The working values of one trial cash salary of the gross-up search, for the package's period.
struct GrossUpTrial {
    double cashSalary = 0;
    double employeeFund = 0;
    double employerFund = 0;
    double taxableBeforeFloor = 0; ///< annual, before a negative value becomes 0
    double taxableIncome = 0;      ///< annual, as the scale is asked
    double taxDue = 0;             ///< for the period
    double uifRemuneration = 0;
    double employeeUif = 0;
    double employerUif = 0;
    double skillsLevy = 0;
    double netPay = 0;
};
