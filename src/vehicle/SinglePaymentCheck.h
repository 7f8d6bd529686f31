#pragma once

#include "common/Refusal.h"
#include "vehicle/TravelAllowanceRecord.h"

#include <optional>

/// A change of the wear and tear or the lease payments field of the car allowance window.
struct CostFieldChange {
    /// The record after the change.
    TravelAllowanceRecord record;
    /// "Single Payment": the other amount already holds a value, so the field just changed goes
    /// back to 0 (and so does its record field) and takes the focus.
    std::optional<Refusal> refusal;
};

/// Only one of wear and tear and lease payments may hold an amount. A value of 0 or more is
/// written to the record; a negative value is not (the record keeps its amount).
namespace SinglePaymentCheck {

CostFieldChange changeWearAndTear(const TravelAllowanceRecord& record, double typed);
CostFieldChange changeLeasePayments(const TravelAllowanceRecord& record, double typed);

} // namespace SinglePaymentCheck
