#pragma once

#include <string>

/// Why a period tax check refused to calculate: the message box's title and text, and the
/// object name of the control that gets the focus (so the window can put it there).
struct CheckError {
    std::string title;
    std::string text;
    std::string focusField;
};
