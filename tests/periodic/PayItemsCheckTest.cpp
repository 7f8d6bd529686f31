// The pay items every period check refuses before it works anything out: a negative amount
// (which would give a negative UIF and skills levy) and an age outside 0 to 120, each told with
// the pay item to type again, named alike in every check (each window maps it to its field).
#include "periodic/AnnualCheck.h"
#include "periodic/MonthlyCheck.h"
#include "periodic/ShortPeriodCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

struct PayCase {
    const char* name;
    std::function<void(PayItems&)> set;
    const char* title; ///< none: the check works
    const char* field; ///< the pay item refused, by its name in PayItems
};

std::optional<Refusal> monthly(const PayItems& pay) {
    MonthlyCheckInput input;
    input.pay = pay;
    const auto outcome = MonthlyCheck{}.calculate(input, PeriodicSetup{});
    return outcome.ok() ? std::nullopt : std::optional(outcome.refusal());
}

std::optional<Refusal> annual(const PayItems& pay) {
    AnnualCheckInput input;
    input.pay = pay;
    const auto outcome = AnnualCheck{}.calculate(input, PeriodicSetup{});
    return outcome.ok() ? std::nullopt : std::optional(outcome.refusal());
}

std::optional<Refusal> weekly(const PayItems& pay) {
    ShortPeriodCheckInput input = ShortPeriodCheckInput::loadValues(PayPeriod::Week);
    input.pay = pay;
    const auto outcome = ShortPeriodCheck(PayPeriod::Week).calculate(input, PeriodicSetup{});
    return outcome.ok() ? std::nullopt : std::optional(outcome.refusal());
}

class PayItemsRefused : public ::testing::TestWithParam<PayCase> {};

} // namespace

TEST_P(PayItemsRefused, InEveryCheckNamingThePayItem) {
    const PayCase& c = GetParam();
    PayItems pay;
    pay.age = 40;
    pay.salary = 30000;
    c.set(pay);
    const std::optional<Refusal> errors[] = {monthly(pay), annual(pay), weekly(pay)};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        if (!c.title) {
            EXPECT_FALSE(errors[i].has_value()) << errors[i]->text;
            continue;
        }
        ASSERT_TRUE(errors[i].has_value());
        EXPECT_EQ(errors[i]->title, c.title);
        EXPECT_EQ(errors[i]->field, c.field);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PayItems, PayItemsRefused,
    ::testing::Values(
        PayCase{"salary_minus_5000", [](PayItems& p) { p.salary = -5000; }, "Incorrect Amount",
                "salary"},
        PayCase{"salary_minus_a_cent", [](PayItems& p) { p.salary = -0.01; }, "Incorrect Amount",
                "salary"},
        PayCase{"employee_fund", [](PayItems& p) { p.employeeFund = -1; }, "Incorrect Amount",
                "employeeFund"},
        PayCase{"travel_allowance", [](PayItems& p) { p.travelAllowance = -1; }, "Incorrect Amount",
                "travelAllowance"},
        PayCase{"bonus", [](PayItems& p) { p.bonus = -1; }, "Incorrect Amount", "bonus"},
        PayCase{"age_150", [](PayItems& p) { p.age = 150; }, "Incorrect Age", "age"},
        PayCase{"age_121", [](PayItems& p) { p.age = 121; }, "Incorrect Age", "age"},
        PayCase{"age_minus_1", [](PayItems& p) { p.age = -1; }, "Incorrect Age", "age"},
        PayCase{"age_120_and_nothing_paid", [](PayItems& p) { p = {120, 0, 0, 0, 0, 0, 0, 0, 0}; },
                nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
