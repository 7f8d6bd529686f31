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
    double secondaryRebate = 9000; ///< from age 65
    double tertiaryRebate = 2997;  ///< from age 75
    int secondaryRebateAge = 65;
    int tertiaryRebateAge = 75;

    // Medical scheme fees tax credit, rand a month.
    double medicalCreditFirstTwo = 347; ///< main member and first dependant, each
    double medicalCreditFurther = 234;  ///< each further beneficiary
    int medicalCreditFirstCount = 2;    ///< beneficiaries at the higher credit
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
    double fortnightsPerMonth = 2; ///< a fortnight's share of a month's medical credit
    double weeksPerMonth = 4;      ///< a week's share of a month's medical credit

    /// Normal days of each calendar month, January first; February always has 28, as the tax
    /// year ends on 28 February 2023.
    std::array<int, 12> normalDaysOfMonth{{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

    // Standing choices of the tax calculators as the year starts (the Setup record's values).
    double employeeUifRate = 1;          ///< percent
    double employerUifRate = 1;          ///< percent
    double skillsLevyRate = 1;           ///< percent
    double uifMonthlyLimit = 17712;      ///< UIF remuneration ceiling of a month, rand
    double travelInclusionRate = 0.8;    ///< share of a travel allowance that is taxable
    double travelInclusionRateLow = 0.2; ///< the other inclusion rate the setup panels offer

    /// The year's first and last day as day serials (01/03/2022 and 28/02/2023).
    int firstDay = 44621;
    int lastDay = 44985;

    /// The one copy every engine uses.
    static const TaxYear2023& standard();
};
