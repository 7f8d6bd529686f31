#pragma once

#include "common/Refusal.h"
#include "vehicle/TravelAllowanceRecord.h"

#include <optional>
#include <string>

/// What the car allowance window's Calculate leaves behind.
struct CarAllowanceOutcome {
    /// The record to keep in the shared state: periodDays set, and the results of the method
    /// that ran. When the deemed method could not run, it keeps the results of the last
    /// calculation that did.
    TravelAllowanceRecord record;
    /// The record as the window shows it, and so as it is printed and reported: the same as
    /// `record`, except that the deemed results are 0 when the deemed method could not run.
    TravelAllowanceRecord shown;
    /// The deemed method did not run: the vehicle value, the days or the business kilometres
    /// were 0.
    bool deemedSkipped = false;
    /// The inputs are no figures of a claim (a negative amount, a closing reading below the
    /// opening one, more business kilometres than the distance travelled): nothing was worked
    /// out, every result shows 0 and the window gives this message, with the focus in the
    /// input its key names (a record field: "closingKm").
    std::optional<Refusal> refusal;
};
