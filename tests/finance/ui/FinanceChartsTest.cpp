// Every label of the financial charts can show whole: rand axes count in rand, thousands or
// millions and say which, with at most four digits before the point; a long loan names only
// some of its years; no bar carries a rand figure too wide for it.
#include "finance/ui/FinanceCharts.h"
#include "finance/AmortisationSchedule.h"
#include "finance/LoanComparison.h"

#include <QAbstractBarSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <memory>

namespace {

/// The longest label a value axis writes: its format applied to the ends of its range.
qsizetype widestDigitsBeforePoint(const QValueAxis& axis) {
    qsizetype widest = 0;
    for (const double value : {axis.min(), axis.max()}) {
        const QString label = QString::asprintf(axis.labelFormat().toLatin1().constData(), value);
        widest = std::max(widest, label.section('.', 0, 0).remove('-').size());
    }
    return widest;
}

void expectReadableLabels(QChart& chart) {
    for (QAbstractAxis* axis : chart.axes()) {
        if (axis->type() == QAbstractAxis::AxisTypeValue && axis->alignment() == Qt::AlignLeft) {
            const auto& rand = static_cast<const QValueAxis&>(*axis);
            EXPECT_TRUE(QStringList({"R", "R thousand", "R million"}).contains(rand.titleText()))
                << rand.titleText().toStdString();
            EXPECT_LE(widestDigitsBeforePoint(rand), 4) << rand.labelFormat().toStdString();
        }
        if (axis->type() == QAbstractAxis::AxisTypeCategory) {
            const auto& years = static_cast<const QCategoryAxis&>(*axis);
            EXPECT_LE(years.count(), 13) << "a long loan names every fifth year";
        }
    }
    for (QAbstractSeries* series : chart.series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            EXPECT_FALSE(bars->isLabelsVisible());
        }
    }
}

struct ChartCase {
    double principal;
    double period;
};

class FinanceChartsTest : public ::testing::TestWithParam<ChartCase> {};

TEST_P(FinanceChartsTest, EveryLabelShowsWholeAndTheAxisSaysItsUnit) {
    const ChartCase& c = GetParam();
    const LoanFigures loan{c.principal, c.period, 11.75, 0};
    const auto months = Amortisation::monthly({loan.principal, loan.period, loan.rate, 1});
    const auto years = Amortisation::annualForPrint({loan.principal, loan.period, loan.rate, 1});
    ASSERT_TRUE(months && years);
    expectReadableLabels(*std::unique_ptr<QChart>(FinanceCharts::balanceChart(*months)));
    expectReadableLabels(*std::unique_ptr<QChart>(FinanceCharts::yearlyChart(years->rows)));
    expectReadableLabels(*std::unique_ptr<QChart>(
        FinanceCharts::comparisonChart(compareLoanTerms(c.principal, 11.75f))));
}

INSTANTIATE_TEST_SUITE_P(Loans, FinanceChartsTest,
                         ::testing::Values(ChartCase{1500000, 600}, ChartCase{250000, 240},
                                           ChartCase{9500, 24}, ChartCase{300, 12},
                                           ChartCase{80000000, 360}));

} // namespace
