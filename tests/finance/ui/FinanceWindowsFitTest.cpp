// The financial windows fit where they are shown: every print frame whole inside its window,
// the charts panel inside the main window's area (and the window its own size again when the
// panel folds), a fresh Loan buster without a stray negative cent.
#include "finance/ui/ChartPanel.h"
#include "finance/ui/FinanceWindowFixture.h"
#include "finance/ui/frmDayBal.h"
#include "finance/ui/frmInflation.h"
#include "finance/ui/frmLoanBuster.h"
#include "finance/ui/frmLoanComp.h"
#include "finance/ui/frmLoans.h"

#include <QChartView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

namespace {

/// Presses "&Print" and checks that the frame it raises shows whole: inside the window, every
/// button at least as wide as its caption needs.
template <typename Fixture> void expectWholePrintFrame(Fixture& t) {
    t.click("cmdPrint");
    PrintFrame* frame = t.printFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isVisible()) << "the print frame should show";
    EXPECT_TRUE(t.window->rect().contains(frame->geometry()))
        << "frame " << frame->geometry().x() << "," << frame->geometry().width() << " in a window "
        << t.window->width() << " wide";
    for (QPushButton* button : frame->template findChildren<QPushButton*>()) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        EXPECT_TRUE(t.window->rect().contains(button->mapTo(t.window.get(), QPoint(0, 0))))
            << button->text().toStdString();
    }
}

using LoansFit = FinanceWindowFixture<frmLoans>;
using BusterFit = FinanceWindowFixture<frmLoanBuster>;
using ComparisonFit = FinanceWindowFixture<frmLoanComp>;
using InflationFit = FinanceWindowFixture<frmInflation>;
using DailyBalanceFit = FinanceWindowFixture<frmDayBal>;

} // namespace

TEST_F(LoansFit, PrintFrameShowsWhole) {
    expectWholePrintFrame(*this);
}

TEST_F(BusterFit, PrintFrameShowsWhole) {
    state.loanBuster = {100000, 10, 0};
    open();
    expectWholePrintFrame(*this);
}

TEST_F(ComparisonFit, PrintFrameShowsWhole) {
    state.loanComparison = {100000, 10};
    open();
    expectWholePrintFrame(*this);
}

TEST_F(InflationFit, PrintFrameShowsWhole) {
    state.inflation.presentCost = 1000;
    state.inflation.period = 10;
    state.inflation.rate = 5;
    open();
    expectWholePrintFrame(*this);
}

TEST_F(DailyBalanceFit, PrintFrameShowsWhole) {
    state.dailyBalance.capital = 1000;
    state.dailyBalance.rate = 10;
    state.dailyBalance.startDate = 44621;
    state.dailyBalance.endDate = 44985;
    open();
    expectWholePrintFrame(*this);
}

TEST_F(BusterFit, AFreshWindowShowsNoNegativeCentWithExtraPayments) {
    for (const char* name : {"numXMonRep", "numXtraPay", "numXTotInt", "numTotSaving"})
        EXPECT_EQ(field(name)->text(), " 0.00") << name;
}

TEST_F(LoansFit, ChartsTakeTheirRoomInsideTheMainWindowAndFoldingRestoresTheSize) {
    state.loan.principal = 1500000;
    state.loan.period = 600;
    state.loan.rate = 11.75;
    // A roomy main window, and one too small for the charts at their full size (yet wide enough
    // for the form beside the charts at their smallest).
    for (const QSize areaSize : {QSize(1600, 1000), QSize(960, 520)}) {
        SCOPED_TRACE(areaSize.width());
        QMdiArea area;
        area.resize(areaSize);
        area.show();
        auto* loans = new frmLoans(context);
        QMdiSubWindow* sub = area.addSubWindow(loans);
        sub->show();
        sub->adjustSize();
        // Opened towards the right of the main window, as after cascading a few windows.
        sub->move(area.viewport()->width() - sub->width() - 10, 10);
        const QSize folded = sub->size();
        auto* panel = loans->findChild<ChartPanel*>("chartPanel");
        ASSERT_EQ(panel->chartCount(), 2);

        panel->findChild<QToolButton*>("cmdCharts")->click();
        ASSERT_TRUE(panel->isExpanded());
        EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry()))
            << sub->geometry().right() << " past " << area.viewport()->width();
        for (QChartView* view : panel->findChildren<QChartView*>()) {
            EXPECT_TRUE(view->isVisible());
            EXPECT_TRUE(
                loans->rect().contains(QRect(view->mapTo(loans, QPoint(0, 0)), view->size())));
            EXPECT_LE(view->width(), ChartPanel::kChartSize.width());
            EXPECT_GE(view->width(), ChartPanel::kSmallestChartSize.width());
        }
        if (areaSize.width() > 1000) {
            EXPECT_EQ(panel->chartSize(), ChartPanel::kChartSize) << "no need to shrink";
        }

        panel->findChild<QToolButton*>("cmdCharts")->click();
        EXPECT_FALSE(panel->isExpanded());
        EXPECT_EQ(sub->size(), folded) << "folded, the window has its own size again";
    }
}
