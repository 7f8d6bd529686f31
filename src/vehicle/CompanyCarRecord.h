#pragma once

#include <cstddef>
#include <string>

/// One company car of an employee: what was typed for it and the results the calculation keeps.
struct CompanyCarRecord {
    /// The longest registration number, and make, model or year of manufacture, in characters:
    /// what the window's fields and trelvan-calc's columns take.
    static constexpr std::size_t kLongestRegistration = 10;
    static constexpr std::size_t kLongestDescription = 25;

    std::string CCRegNumber;
    std::string CCMake;
    std::string CCModel;
    std::string YearOfManfact;
    double CCPrice = 0;
    short MaintIncluded = 0;
    short BussMilage = 0;
    int CCStartDate = 44621; ///< 01/03/2022
    int CCEndDate = 44985;   ///< 28/02/2023
    double EndMileage = 0;
    double StartMileage = 0;
    double TotalDistance = 0;
    double BusDistance = 0;
    double ActualExpEmployee = 0;
    short SARSTable = 0;
    double FuelReimbEmployer = 0;
    double EmpPaidInsurance = 0;
    double EmpPaidLicence = 0;
    double EmpPaidMaintenance = 0;
    double FB3802ThisCar = 0;
    double FuelComponent = 0;
    double AdjustTaxableInc = 0;
};
