#pragma once

#include "common/PrintJob.h"

#include <QSize>

class QChart;

/// A chart drawn offscreen into a picture for a printout.
namespace ChartImage {

/// The chart laid out at `size` (CSS pixels, as the report places it) and drawn at twice that
/// resolution, as the picture `name` of a print. Takes ownership of the chart. Needs a
/// QApplication (any platform, offscreen too).
ReportImage picture(const char* name, QChart* chart, QSize size);

} // namespace ChartImage
