/*
 * Checks that RepeatedAddition::add gives the double that adding a step count times would reach,
 * and that it reports when the value has stopped moving. The plain loop in walk is the reference.
 */
#include "finance/RepeatedAddition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

// Rounds after each addition, so the result can differ in its last bits from start + count * step.
double walk(double start, double step, std::uint64_t count) {
    double value = start;
    for (std::uint64_t i = 0; i < count; ++i)
        value += step;
    return value;
}

TEST(RepeatedAddition, LandsOnTheDoubleTheCentByCentWalkReaches) {
    // Starts near powers of two, across zero, and where a cent falls half-way between two
    // neighbouring numbers (between 1/64 and 1/32).
    struct Case {
        double start;
        std::uint64_t count;
    };
    for (const Case c : {Case{965.01, 3}, Case{0.015, 5}, Case{0.02, 40}, Case{1023.995, 1000},
                         Case{4095.5, 300000}, Case{-3.0, 700}, Case{-1024.001, 250000},
                         Case{-0.5, 100}, Case{799.99, 2000000}, Case{1e10 + 0.37, 100000},
                         Case{std::ldexp(1.0, 44) - 1.3, 50000}, Case{3e-310, 3}}) {
        SCOPED_TRACE(c.start);
        const RepeatedAddition::Outcome outcome = RepeatedAddition::add(c.start, 0.01, c.count);
        EXPECT_FALSE(outcome.stalled);
        // Exact equality is meant: a neighbouring double is already a wrong answer.
        EXPECT_EQ(outcome.value, walk(c.start, 0.01, c.count));
    }
}

TEST(RepeatedAddition, NoStepsLeaveTheValue) {
    EXPECT_EQ(RepeatedAddition::add(965.01, 0.01, 0).value, 965.01);
}

TEST(RepeatedAddition, StandsStillWhereACentNoLongerMovesTheValue) {
    // Doubles from 2^50 upwards lie 0.25 apart, so adding 0.01 rounds straight back to the start.
    const RepeatedAddition::Outcome outcome =
        RepeatedAddition::add(std::ldexp(1.0, 50), 0.01, 1000000);
    EXPECT_TRUE(outcome.stalled);
    EXPECT_EQ(outcome.value, std::ldexp(1.0, 50));
    EXPECT_TRUE(RepeatedAddition::add(NAN, 0.01, 5).stalled);
}

} // namespace
