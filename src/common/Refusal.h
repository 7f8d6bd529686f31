#pragma once

#include <string>

/// Why an engine gives no result for what it was given: the message box's title (empty: the
/// application's title) and text (empty: no message is shown), the input the figure is typed in
/// again by the engine's key for it ("startDate", "salary", "otherExpenses[2]"; empty: the focus
/// stays), and the icon the message is shown with. The window maps the key to its control.
struct Refusal {
    enum class Icon {
        Error,   ///< a figure that cannot stand: typed again where the key points
        Warning, ///< the figures stand, but give no result
        None,    ///< a plain message
    };

    std::string title;
    std::string text;
    std::string field;
    Icon icon = Icon::Error;

    bool operator==(const Refusal&) const = default;
};
