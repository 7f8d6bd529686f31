#pragma once

#include <array>

/// The law's figures for the 2023 tax year (1 March 2022 to 28 February 2023), kept in one
/// place. The engines receive this struct and only read it; no rate is written inside a formula.
struct TaxYear2023 {
    /// One row of the income tax scale: applies when floor < taxable income <= ceiling.
    struct Bracket {
        double floor;
        double ceiling;
        double baseTax; ///< tax on the floor
        double rate;    ///< percent on the portion above the floor
    };

    /// The income tax scale of individuals. The top ceiling only marks the open end.
    std::array<Bracket, 7> brackets{{
        {0, 226000, 0, 18},
        {226000, 353100, 40680, 26},
        {353100, 488700, 73726, 31},
        {488700, 641400, 115762, 36},
        {641400, 817600, 170734, 39},
        {817600, 1731600, 239452, 41},
        {1731600, 9999999999.0, 614192, 45},
    }};

    // Rebates, rand a year.
    double primaryRebate = 16425;
    double secondaryRebate = 9000;  ///< from age 65
    double tertiaryRebate = 2997;   ///< from age 75
    int secondaryRebateAge = 65;
    int tertiaryRebateAge = 75;

    // Medical scheme fees tax credit, rand a month.
    double medicalCreditFirstTwo = 347; ///< main member and first dependant, each
    double medicalCreditFurther = 234;  ///< each further beneficiary
    // Additional medical expenses tax credit.
    double additionalCreditRate = 0.333;
    double additionalCreditFeesMultiple = 3;
    int additionalCreditAge = 65;

    // Retirement fund deduction.
    double retirementFundRate = 0.275;
    double retirementFundCapPerYear = 350000;

    // Periods.
    double daysPerYear = 365;
    double monthsPerYear = 12;
    double fortnightsPerYear = 26;
    double weeksPerYear = 52;
    double workingDaysPerYear = 260;

    /// The year's first and last day as day serials (01/03/2022 and 28/02/2023).
    int firstDay = 44621;
    int lastDay = 44985;

    /// The one copy every engine uses.
    static const TaxYear2023& standard();
};
