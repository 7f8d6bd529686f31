#pragma once

#include <string>

/// A message box a financial calculator shows instead of a result: its title and text, in the
/// style of the windows' other messages. The window adds the icon and the OK button.
struct FinanceMessage {
    std::string title;
    std::string text;
    /// The input the figure is typed in again, by its LoanFigures name ("principal",
    /// "repayment"; none: the focus stays).
    std::string focusField;
};
