#pragma once

/// The results of one company car in a calculation pass; the pass keeps the values that live
/// in the car's record (FuelComponent, AdjustTaxableInc, ...) in the record itself.
struct CompanyCarResult {
    short CCMonths = 0; ///< days of use, despite the name
    double PrivateDistance = 0;
    double TrueInclusion = 0;
    double Arr_FuelClaim = 0;
    double TotAddExpense = 0;
    double FuelExp = 0;
    /// Claim against taxable income, as an amount to add to it (a claim is negative).
    double SARSDeductionClaim = 0;
    double IRP53802 = 0;
    double MonFB80 = 0;
    double MonFB20 = 0;
    double FortFB80 = 0;
    double FortFB20 = 0;
    double WeekFB80 = 0;
    double WeekFB20 = 0;
};
