// Every label of the financial charts can show whole: rand axes count in rand, thousands or
// millions and say which (R, R'000, R m), with at most four digits before the point; a long loan
// names only some of its years; no bar carries a rand figure too wide for it.
#include "charts/FinanceCharts.h"
#include "charts/ChartTextFit.h"
#include "finance/AmortisationSchedule.h"
#include "finance/LoanComparison.h"
#include "finance/ui/ChartPanel.h"

#include <QAbstractBarSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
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
            EXPECT_TRUE(QStringList({"R", "R'000", "R m"}).contains(rand.titleText()))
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

/// Fits the chart, as the charts panel does, to each size the panel shows it at, from its
/// largest to its smallest: every axis title shows whole at every size, and at the full size no
/// text at all is cut short.
void expectWholeTextsAtEveryPanelSize(QChart* owned) {
    QGraphicsScene scene;
    scene.addItem(owned); // the scene owns the chart from here
    for (const QSize size : {ChartPanel::kChartSize, ChartPanel::kSmallestChartSize}) {
        ChartTextFit::fit(*owned, size);
        QStringList shown;
        for (QGraphicsItem* item : scene.items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                shown << text->toPlainText();
        const std::string where = owned->title().toStdString() + " at " +
                                  std::to_string(size.width()) + "x" +
                                  std::to_string(size.height());
        for (QAbstractAxis* axis : owned->axes())
            EXPECT_TRUE(shown.contains(axis->titleText()))
                << where << ": the axis title \"" << axis->titleText().toStdString()
                << "\" shows as " << shown.join(" | ").toStdString();
        if (size != ChartPanel::kChartSize)
            continue;
        for (const QString& text : shown) {
            EXPECT_FALSE(text.contains("..."))
                << where << ": \"" << text.toStdString() << "\" is cut short";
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
    expectWholeTextsAtEveryPanelSize(FinanceCharts::balanceChart(*months));
    expectWholeTextsAtEveryPanelSize(FinanceCharts::yearlyChart(years->rows));
    expectWholeTextsAtEveryPanelSize(
        FinanceCharts::comparisonChart(compareLoanTerms(c.principal, 11.75f)));
}

INSTANTIATE_TEST_SUITE_P(Loans, FinanceChartsTest,
                         ::testing::Values(ChartCase{1500000, 600}, ChartCase{250000, 240},
                                           ChartCase{9500, 24}, ChartCase{300, 12},
                                           ChartCase{80000000, 360}));

} // namespace
