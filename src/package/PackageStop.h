#pragma once

#include <cstddef>
#include <string>

/// Why a package calculation gave no result, and the message the window shows for it (none when
/// the text is empty). An empty title means the application's title.
struct PackageStop {
    enum class Reason {
        NothingToWork,          ///< a required net or a package of 0: no message
        FringeBenefitsAboveNet, ///< the benefits and expenses alone exceed the required net
        NetOutOfReach,          ///< no cash salary gives a net above the one required
        EntryRefused, ///< an amount below 0 or an age outside 0 to the oldest age: error icon
    };

    Reason reason = Reason::NothingToWork;
    std::string title;
    std::string text;
    bool exclamationIcon = false; ///< otherwise the message has no icon
    /// The input the refused figure is typed in again, by its PackageInput name ("age",
    /// "carValue", otherExpenseKey(i)): EntryRefused.
    std::string focusField;

    /// The key of the amount of the other expense at `index` (from 0): "otherExpenses[0]".
    static std::string otherExpenseKey(std::size_t index) {
        return "otherExpenses[" + std::to_string(index) + "]";
    }
};
