#pragma once

#include "package/PackageInput.h"
#include "package/PackageResult.h"

#include <array>
#include <string>

/// What the salary package print record is written from: the window's inputs and the results
/// it shows after the Calculate that Print runs, the taxpayer's name, and the amounts of the
/// cost to company side that mirror the employee side (editable there, they reach only the
/// print).
struct SalPackagePrintValues {
    PackageInput input;
    PackageResult result;
    std::string taxpayerName;
    double packageCostToCompany = 0;                    ///< forward only: `numCCNetMonSalReq`
    double travelAllowanceCostToCompany = 0;            ///< `numCCTravAll`
    double otherTaxableFringeBenefitsCostToCompany = 0; ///< `numCCOTaxFB`
    std::array<double, 4> otherExpensesCostToCompany{}; ///< `numOtherDetCC(0)` to `(3)`
};
