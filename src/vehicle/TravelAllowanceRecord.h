#pragma once

#include <cstddef>
#include <string>

/// Inputs and results of one travel (car) allowance claim. It lives in the shared calculation
/// state for the whole run, so the car allowance window shows what was typed when it reopens.
struct TravelAllowanceRecord {
    /// The longest car name, in characters: what the window's field and trelvan-calc take.
    static constexpr std::size_t kLongestCarName = 25;

    // Inputs.
    std::string carName;  ///< description of the car, up to 25 characters
    short recordKept = 0; ///< 1: actual-cost method, 0: deemed-cost method
    double vehicleValue = 0;
    double allowanceReceived = 0;
    double closingKm = 0;
    double openingKm = 0;
    double businessKmKept = 0;
    double fuelOil = 0;
    double repairsMaintenance = 0;
    double insuranceLicence = 0;
    double otherExpenses = 0;
    double wearAndTear = 0;
    double leasePayments = 0;
    double periodDays = 0;
    short includeFuel = 1;        ///< "Include Fuel Costs"
    short includeMaintenance = 1; ///< "Include Maintenance Costs"

    // Results.
    double totalKm = 0;
    double businessKm = 0;
    double privateKm = 0;
    double totalCosts = 0;
    double privateUse = 0;
    double deductionClaim = 0;
    double fixedCost = 0;
    double fixedCostRate = 0;
    double fuelCostRate = 0;
    double maintenanceCostRate = 0;
    double totalCostRate = 0;
};
