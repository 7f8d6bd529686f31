#pragma once

#include "finance/AmortisationSchedule.h"
#include "finance/LoanComparison.h"

#include <vector>

class QChart;

/// The charts of the financial calculators, drawn with Qt Charts, for the windows and the
/// printouts alike. Each function makes a new chart the caller owns (or hands to a view).
namespace FinanceCharts {

/// The principal outstanding over the term, month by month (the horizontal axis in years).
QChart* balanceChart(const MonthlySchedule& months);

/// The capital and the interest paid in each year (the part year last), as stacked bars.
QChart* yearlyChart(const std::vector<AmortisationRow>& years);

/// The total interest of the loan at each of the six comparison terms.
QChart* comparisonChart(const LoanComparison& comparison);

} // namespace FinanceCharts
