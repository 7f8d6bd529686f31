#pragma once

#include "common/PrintRecord.h"
#include "common/ResultFields.h"
#include "vehicle/CompanyCarPrintPass.h"

#include <vector>

/// One column of a company car's row: its name in table "compcar", its value and whether it is
/// a rand amount (ResultUnit::Amount) or a count, distance or text (ResultUnit::Number).
struct CompanyCarColumn {
    const char* name;
    PrintField::Value value;
    ResultUnit unit;
};

/// The columns of car `carNumber` (1 to the car count) in the order they are written, from the
/// print's pass. A car priced 0 shows its SARS claim as its adjustment and no true inclusion.
std::vector<CompanyCarColumn> companyCarColumns(const CompanyCarPrintPass& pass, short carNumber);
