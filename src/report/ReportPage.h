#pragma once

/// The page every report is laid out on: A4 portrait, in CSS pixels (96 to the inch), the unit
/// the layouts' HTML lengths are written in.
namespace ReportPage {

inline constexpr double kDotsPerInch = 96.0;
inline constexpr double kMillimetre = kDotsPerInch / 25.4;

inline constexpr double kWidth = 210.0 * kMillimetre;
inline constexpr double kHeight = 297.0 * kMillimetre;

inline constexpr double kMarginLeft = 18.0 * kMillimetre;
inline constexpr double kMarginRight = 18.0 * kMillimetre;
inline constexpr double kMarginTop = 15.0 * kMillimetre;
inline constexpr double kMarginBottom = 12.0 * kMillimetre;
/// The band at the foot of every page: a rule, the print date and "Page x of y".
inline constexpr double kFooterHeight = 10.0 * kMillimetre;

inline constexpr double kBodyWidth = kWidth - kMarginLeft - kMarginRight;
inline constexpr double kBodyHeight = kHeight - kMarginTop - kMarginBottom - kFooterHeight;

} // namespace ReportPage
