#pragma once

/// The pay items that every period tax check takes, for the check's own period as typed (not
/// annualised). Amounts in rand; the age in whole years.
struct PayItems {
    short age = 0;
    double salary = 0;          ///< salary with taxable fringe benefits, without travel allowance
    double employerMedical = 0; ///< employer's medical scheme contributions (a fringe benefit)
    double employeeMedical = 0; ///< employee's own medical scheme contributions
    double employerFund = 0;    ///< employer's retirement fund contributions (a fringe benefit)
    double employeeFund = 0;    ///< employee's own retirement fund contributions
    double commissions = 0;
    double bonus = 0;           ///< taxed in full in the period, never annualised
    double travelAllowance = 0; ///< travel allowance received
};
