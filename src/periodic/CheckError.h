#pragma once

#include <string>

/// Why a period tax check refused to calculate: the message box's title and text, and the
/// input the figure is typed in again, by its name in the check's input ("startDate",
/// "salary"); the window puts the focus in the control that takes it.
struct CheckError {
    std::string title;
    std::string text;
    std::string focusField;
};
