#pragma once

#include "vehicle/CompanyCarRegister.h"
#include "vehicle/CompanyCarResult.h"

#include <vector>

/// The figures a company car print writes: the register after the print's pass and the results
/// of every car (results[n - 1] belongs to car n).
struct CompanyCarPrintPass {
    CompanyCarRegister cars;
    std::vector<CompanyCarResult> results;
    /// A car without a distance and a price was met: the window's result fields show 0 after
    /// the print.
    bool windowResultsCleared = false;
};
