#pragma once

#include <QSize>

#include <string>

class QChart;

/// A chart drawn offscreen into a picture for a printout.
namespace ChartImage {

/// The chart laid out at `size` (CSS pixels, as the report places it) and drawn at twice that
/// resolution, as PNG data. Takes ownership of the chart. Needs a QApplication (any platform,
/// offscreen too).
std::string png(QChart* chart, QSize size);

} // namespace ChartImage
