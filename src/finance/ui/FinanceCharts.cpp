/*
 * Turns loan schedules and comparisons into Qt charts that are ready for a view or a printout. The
 * three builders take the same path: newChart makes the bare chart, a loop fills the series and
 * tracks the largest value, and randAxis scales the money axis to that value. The order of calls
 * matters, because Qt attaches an axis to a series only once both belong to the same chart. The
 * returned charts have no parent, so the caller takes ownership.
 */
#include "finance/ui/FinanceCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace FinanceCharts {
namespace {

const QColor kCapitalColour(0x1f, 0x4e, 0x79); // the reports' navy
const QColor kInterestColour(0xe0, 0x8a, 0x1e);

QChart* newChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setBold(true);
    chart->setTitleFont(font);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

// The axis starts at zero and leaves 5% of headroom, so a largest value of 100000 asks for 0 to
// 105000. applyNiceNumbers may then change both the range and the tick count to reach round
// labels. With nothing to show, the range is 0 to 1, since an axis from 0 to 0 would have no
// extent.
QValueAxis* randAxis(double largest) {
    auto* axis = new QValueAxis;
    axis->setRange(0, largest > 0 ? largest * 1.05 : 1);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setTickCount(6);
    axis->applyNiceNumbers();
    axis->setTitleText(QStringLiteral("R"));
    return axis;
}

} // namespace

QChart* balanceChart(const MonthlySchedule& months) {
    QChart* chart = newChart(QStringLiteral("Balance outstanding"));
    auto* series = new QLineSeries;
    series->setName(QStringLiteral("Balance"));
    series->setColor(kCapitalColour);
    double largest = 0;
    // The rows hold balances after payment, so the opening point is rebuilt from the first row: a
    // balance of 99000 after 1000 of capital puts 100000 at year 0. An empty schedule leaves the
    // series without points.
    if (!months.rows.empty()) {
        largest = months.rows.front().balance + months.rows.front().capital;
        series->append(0, largest);
    }
    for (const AmortisationRow& row : months.rows) {
        // Row numbers count months, and dividing by 12.0 rather than 12 keeps the fraction: month
        // 18 lands at 1.5 years.
        series->append(row.row / 12.0, row.balance);
        largest = std::max(largest, row.balance);
    }
    chart->addSeries(series);
    chart->legend()->hide();
    auto* years = new QValueAxis;
    // An empty schedule still gets an axis of one year, and the floor of one month below keeps the
    // range from collapsing to nothing.
    const double lastYear = months.rows.empty() ? 1 : months.rows.back().row / 12.0;
    years->setRange(0, std::max(lastYear, 1.0 / 12));
    years->setLabelFormat(QStringLiteral("%.0f"));
    // A tick on whole years (every fifth on a long loan), so no year label shows twice.
    years->setTickType(QValueAxis::TicksDynamic);
    years->setTickAnchor(0);
    // A loan of 120 months ends at exactly 10 years and keeps yearly ticks; at 121 months the
    // ticks go to every fifth year.
    years->setTickInterval(lastYear > 10 ? 5 : 1);
    years->setTitleText(QStringLiteral("Years"));
    chart->addAxis(years, Qt::AlignBottom);
    series->attachAxis(years);
    QValueAxis* rand = randAxis(largest);
    chart->addAxis(rand, Qt::AlignLeft);
    series->attachAxis(rand);
    return chart;
}

QChart* yearlyChart(const std::vector<AmortisationRow>& years) {
    QChart* chart = newChart(QStringLiteral("Capital and interest paid each year"));
    auto* capital = new QBarSet(QStringLiteral("Capital"));
    auto* interest = new QBarSet(QStringLiteral("Interest"));
    capital->setColor(kCapitalColour);
    interest->setColor(kInterestColour);
    QStringList labels;
    double largest = 0;
    for (const AmortisationRow& year : years) {
        *capital << year.capital;
        *interest << year.interest;
        // The two parts are stacked, so the axis must reach their sum: 3000 of capital and 9000 of
        // interest need room for 12000.
        largest = std::max(largest, year.capital + year.interest);
        labels << QString::number(year.row);
    }
    auto* series = new QStackedBarSeries;
    // The order of appending is the order of stacking, with capital at the foot of the bar and
    // interest on top.
    series->append(capital);
    series->append(interest);
    series->setBarWidth(0.8);
    chart->addSeries(series);
    auto* axisYears = new QBarCategoryAxis;
    axisYears->append(labels);
    axisYears->setTitleText(QStringLiteral("Year"));
    // A long loan's years stand upright in a smaller type, so every one of them is legible.
    if (years.size() > 15) {
        axisYears->setLabelsAngle(-90);
        QFont small = axisYears->labelsFont();
        small.setPointSizeF(small.pointSizeF() * 0.7);
        axisYears->setLabelsFont(small);
    }
    chart->addAxis(axisYears, Qt::AlignBottom);
    series->attachAxis(axisYears);
    QValueAxis* rand = randAxis(largest);
    chart->addAxis(rand, Qt::AlignLeft);
    series->attachAxis(rand);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart* comparisonChart(const LoanComparison& comparison) {
    QChart* chart = newChart(QStringLiteral("Total interest by term"));
    auto* interest = new QBarSet(QStringLiteral("Total interest"));
    interest->setColor(kInterestColour);
    QStringList labels;
    double largest = 0;
    for (const ComparisonTerm& term : comparison.terms) {
        *interest << term.totalInterest;
        largest = std::max(largest, term.totalInterest);
        labels << QString::fromStdString(term.label);
    }
    auto* series = new QBarSeries;
    series->append(interest);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    // Precision counts significant digits here, not decimals: nine show 1234567.89 in full, where
    // fewer would round it.
    series->setLabelsPrecision(9);
    chart->addSeries(series);
    auto* terms = new QBarCategoryAxis;
    terms->append(labels);
    chart->addAxis(terms, Qt::AlignBottom);
    series->attachAxis(terms);
    QValueAxis* rand = randAxis(largest);
    chart->addAxis(rand, Qt::AlignLeft);
    series->attachAxis(rand);
    chart->legend()->hide();
    return chart;
}

} // namespace FinanceCharts
