#pragma once

#include <QSize>

class QChart;

/// Lays a chart out at a size with every text whole: where the chart's axes, labels, legend or
/// title would be cut short ("R thousa..."), all its fonts shrink together, step by step down to
/// a smallest readable size, until every text fits.
namespace ChartTextFit {

/// Sizes `chart` to `size` and its fonts to the largest (up to the theme's own) at which no text
/// is cut short. Returns whether every text shows whole.
bool fit(QChart& chart, QSize size);

} // namespace ChartTextFit
