#include "charts/FinanceCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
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
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

/// The unit a rand axis counts in: whole rand for small amounts, else thousands or millions of
/// rand, so that no label needs more than four digits before its point and the axis says so.
struct RandUnit {
    double rand;       ///< rand in one unit
    const char* title; ///< what the axis says it counts
};

/// Room above the largest amount, so the top of a bar or line never touches the frame.
constexpr double kHeadroom = 1.05;

RandUnit randUnit(double largest) {
    const double top = largest * kHeadroom;
    if (top < 1e3)
        return {1, "R"};
    if (top < 1e6)
        return {1e3, "R'000"};
    return {1e6, "R m"};
}

QValueAxis* randAxis(double largest, const RandUnit& unit) {
    auto* axis = new QValueAxis;
    const double top = largest / unit.rand;
    axis->setRange(0, top > 0 ? top * kHeadroom : 1);
    axis->setTickCount(5);
    axis->applyNiceNumbers();
    // Small figures keep a decimal, so no two ticks read the same.
    axis->setLabelFormat(axis->max() < 10 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    axis->setTitleText(QString::fromLatin1(unit.title));
    return axis;
}

/// How many years apart the year axis names its years: every year on a loan of ten years or
/// fewer, else every fifth (every tenth beyond forty years), so each label has room to show
/// whole on the smallest chart.
int yearStep(double years) {
    return years > 40 ? 10 : years > 10 ? 5 : 1;
}

} // namespace

QChart* balanceChart(const MonthlySchedule& months) {
    QChart* chart = newChart(QStringLiteral("Balance outstanding"));
    auto* series = new QLineSeries;
    series->setName(QStringLiteral("Balance"));
    series->setColor(kCapitalColour);
    double largest = 0;
    if (!months.rows.empty())
        largest = months.rows.front().balance + months.rows.front().capital;
    for (const AmortisationRow& row : months.rows)
        largest = std::max(largest, row.balance);
    const RandUnit unit = randUnit(largest);
    if (!months.rows.empty())
        series->append(0, (months.rows.front().balance + months.rows.front().capital) / unit.rand);
    for (const AmortisationRow& row : months.rows)
        series->append(row.row / 12.0, row.balance / unit.rand);
    chart->addSeries(series);
    chart->legend()->hide();
    auto* years = new QValueAxis;
    const double lastYear = months.rows.empty() ? 1 : months.rows.back().row / 12.0;
    years->setRange(0, std::max(lastYear, 1.0 / 12));
    years->setLabelFormat(QStringLiteral("%.0f"));
    // A tick on whole years (fewer on a long loan), so no year label shows twice.
    years->setTickType(QValueAxis::TicksDynamic);
    years->setTickAnchor(0);
    years->setTickInterval(yearStep(lastYear));
    years->setTitleText(QStringLiteral("Years"));
    chart->addAxis(years, Qt::AlignBottom);
    series->attachAxis(years);
    QValueAxis* rand = randAxis(largest, unit);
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
    double largest = 0;
    for (const AmortisationRow& year : years)
        largest = std::max(largest, year.capital + year.interest);
    const RandUnit unit = randUnit(largest);
    for (const AmortisationRow& year : years) {
        *capital << year.capital / unit.rand;
        *interest << year.interest / unit.rand;
    }
    auto* series = new QStackedBarSeries;
    series->append(capital);
    series->append(interest);
    series->setBarWidth(0.8);
    chart->addSeries(series);
    // The bars stand at 0, 1, 2, ... for years 1, 2, 3, ...; a long loan names only some years
    // and the first.
    auto* axisYears = new QCategoryAxis;
    axisYears->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int count = int(years.size());
    axisYears->setRange(-0.5, std::max(count, 1) - 0.5);
    const int every = yearStep(count);
    for (int index = 0; index < count; ++index) {
        const int year = years[static_cast<std::size_t>(index)].row;
        if (index == 0 || year % every == 0)
            axisYears->append(QString::number(year), index);
    }
    axisYears->setTitleText(QStringLiteral("Year"));
    axisYears->setGridLineVisible(false);
    chart->addAxis(axisYears, Qt::AlignBottom);
    series->attachAxis(axisYears);
    QValueAxis* rand = randAxis(largest, unit);
    chart->addAxis(rand, Qt::AlignLeft);
    series->attachAxis(rand);
    // Beside the bars, not below them: the height is what a small chart lacks most.
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

QChart* comparisonChart(const LoanComparison& comparison) {
    QChart* chart = newChart(QStringLiteral("Total interest by term"));
    auto* interest = new QBarSet(QStringLiteral("Total interest"));
    interest->setColor(kInterestColour);
    QStringList labels;
    double largest = 0;
    for (const ComparisonTerm& term : comparison.terms)
        largest = std::max(largest, term.totalInterest);
    const RandUnit unit = randUnit(largest);
    for (const ComparisonTerm& term : comparison.terms) {
        *interest << term.totalInterest / unit.rand;
        labels << QString::number(term.months / 12);
    }
    // The bars carry no figures of their own: a bar is too narrow for a rand amount, and the
    // grid and the printout's table beside the chart give every figure to the cent.
    auto* series = new QBarSeries;
    series->append(interest);
    chart->addSeries(series);
    auto* terms = new QBarCategoryAxis;
    terms->append(labels);
    terms->setTitleText(QStringLiteral("Term in years"));
    chart->addAxis(terms, Qt::AlignBottom);
    series->attachAxis(terms);
    QValueAxis* rand = randAxis(largest, unit);
    chart->addAxis(rand, Qt::AlignLeft);
    series->attachAxis(rand);
    chart->legend()->hide();
    return chart;
}

} // namespace FinanceCharts
