#pragma once

#include <cmath>

/// Positions and sizes the windows were drawn with, in twips, become pixels at 15 twips a pixel,
/// to the nearest pixel. The one conversion of every window.
namespace Twips {

inline constexpr double kPerPixel = 15;

inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / kPerPixel));
}

} // namespace Twips
