#include "vehicle/TravelResultFields.h"

ResultFields travelResultFields(const TravelAllowanceRecord& r) {
    return {
        ResultField::number("periodDays", r.periodDays),
        ResultField::number("totalKm", r.totalKm),
        ResultField::number("businessKm", r.businessKm),
        ResultField::number("privateKm", r.privateKm),
        ResultField::amount("fixedCost", r.fixedCost),
        ResultField::number("fixedCostRate", r.fixedCostRate),
        ResultField::number("fuelCostRate", r.fuelCostRate),
        ResultField::number("maintenanceCostRate", r.maintenanceCostRate),
        ResultField::number("totalCostRate", r.totalCostRate),
        ResultField::amount("totalCosts", r.totalCosts),
        ResultField::amount("privateUse", r.privateUse),
        ResultField::amount("deductionClaim", r.deductionClaim),
    };
}
