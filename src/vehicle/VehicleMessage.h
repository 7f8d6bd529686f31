#pragma once

#include <string>

/// A message the vehicle windows give in a message box with the error icon: its title and text.
struct VehicleMessage {
    std::string title;
    std::string text;

    bool operator==(const VehicleMessage&) const = default;
};
