#pragma once

#include "cli/CliEnvironment.h"

#include <string>
#include <vector>

/// `trelvan-calc travel`: the car allowance window's Calculate (deemed-cost or actual-cost
/// method, with the window's guard and checks) as one JSON object of its results.
int runTravelCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment);
