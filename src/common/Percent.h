#pragma once

/// A rate given in percent is this many hundredths: 27.5 % is 27.5 / kPercent of the base.
inline constexpr double kPercent = 100;
