#pragma once

/// The pay periods of the tax checks; each turns the payroll rules into its own factors, caps
/// and ceilings.
enum class PayPeriod {
    Annual,
    Month,
    Fortnight,
    Week,
    Day,
};
