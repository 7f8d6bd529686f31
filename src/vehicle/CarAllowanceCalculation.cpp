#include "vehicle/CarAllowanceCalculation.h"

#include "vehicle/TravelAllowanceClaim.h"
#include "vehicle/TravelClaimWorking.h"

namespace {

/// The record with every result of the deemed layout at 0.
TravelAllowanceRecord withDeemedResultsCleared(TravelAllowanceRecord record) {
    record.totalKm = 0;
    record.businessKm = 0;
    record.privateKm = 0;
    record.fixedCost = 0;
    record.fixedCostRate = 0;
    record.fuelCostRate = 0;
    record.maintenanceCostRate = 0;
    record.totalCostRate = 0;
    record.deductionClaim = 0;
    return record;
}

} // namespace

CarAllowanceOutcome CalculateCarAllowance(const TravelAllowanceRecord& record, int startDate,
                                          int endDate, const TaxYear2023& year, Working* working) {
    TravelAllowanceRecord current = record;
    current.periodDays = static_cast<double>(endDate) - startDate + 1;

    if (current.recordKept == 1) {
        const TravelAllowanceRecord calculated = CalcActualCostClaim(current, year, working);
        return {calculated, calculated, false};
    }
    if (current.vehicleValue == 0 || current.periodDays == 0 || current.businessKmKept == 0) {
        const TravelAllowanceRecord shown = withDeemedResultsCleared(current);
        if (working)
            TravelClaimWorking::deemedNotWorked(*working, shown);
        return {current, shown, true};
    }
    const TravelAllowanceRecord calculated = CalcDeemedCostClaim(current, year, working);
    return {calculated, calculated, false};
}
