#include "vehicle/SinglePaymentCheck.h"

namespace SinglePaymentCheck {

namespace {

const Refusal kSinglePayment{
    "Single Payment",
    "Only one amount for either Wear & Tear or Lease payments will be accepted",
    {}};

/// Writes `typed` into `changed` unless `other` already holds an amount.
CostFieldChange change(const TravelAllowanceRecord& record, double typed,
                       double TravelAllowanceRecord::*changed,
                       double TravelAllowanceRecord::*other) {
    CostFieldChange result{record, std::nullopt};
    if (typed > 0 && record.*other > 0) {
        result.record.*changed = 0;
        result.refusal = kSinglePayment;
    } else if (typed >= 0) {
        result.record.*changed = typed;
    }
    return result;
}

} // namespace

CostFieldChange changeWearAndTear(const TravelAllowanceRecord& record, double typed) {
    return change(record, typed, &TravelAllowanceRecord::wearAndTear,
                  &TravelAllowanceRecord::leasePayments);
}

CostFieldChange changeLeasePayments(const TravelAllowanceRecord& record, double typed) {
    return change(record, typed, &TravelAllowanceRecord::leasePayments,
                  &TravelAllowanceRecord::wearAndTear);
}

} // namespace SinglePaymentCheck
