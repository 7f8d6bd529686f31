#pragma once

#include "calcstate/SharedCalcState.h"

/// The shared code module: owns the one SharedCalcState of the run and its reset.
namespace Module1 {

/// The run's shared calculation state.
SharedCalcState& state();

/// Puts every group of the shared state back to its starting value. Paths, the print
/// destination, the taxable income and ZovorAzi's inputs, the loan principal, the amortisation
/// schedules and the company car template keep what they hold, and so does the broadcast of the
/// standing choices (its listeners are the open windows, which stop listening as they close).
void InitialiseAll(SharedCalcState& state);

} // namespace Module1
