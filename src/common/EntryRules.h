#pragma once

#include "common/Refusal.h"

#include <optional>
#include <string>
#include <vector>

/// The rules every calculator applies to what is typed before it works with it, one copy for
/// the windows and for trelvan-calc: an amount of money received, paid or owned is never below
/// 0, and an age is a whole number of years from 0 to the oldest age a field takes.

namespace EntryRules {

inline constexpr const char* kIncorrectAmount = "Incorrect Amount";
inline constexpr const char* kIncorrectAge = "Incorrect Age";

/// True for an amount that can stand (0 or more).
bool isAmount(double amount);
/// True for an age from 0 to FieldLimits::kOldestAge.
bool isAge(double age);

/// The message for a negative amount, naming the field as the window labels it
/// ("Salary/remuneration").
std::string negativeAmount(const std::string& label);
/// The message for an age outside 0 to FieldLimits::kOldestAge.
std::string ageOutOfRange();

/// An amount typed into a window: its value, the field's label and the key its engine names it by.
struct LabelledAmount {
    double value;
    std::string label;
    std::string field;
};

/// The refusal of an age outside 0 to FieldLimits::kOldestAge, or none.
std::optional<Refusal> ageRefusal(double age);
/// The refusal of the first amount below 0, in the order given (the window's, top to bottom),
/// or none.
std::optional<Refusal> negativeAmountRefusal(const std::vector<LabelledAmount>& amounts);

} // namespace EntryRules
