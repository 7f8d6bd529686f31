// The Loans window with both its panels, the working and the charts, in a main window too small
// for both at their full size: the window stays inside the main window's area whichever opens
// first, and it is always the size of what it shows, folding either panel included.
#include "finance/ui/ChartPanel.h"
#include "kit/CalculatorWindow.h"
#include "support/ProgramFixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include <array>

namespace {

enum class Panel { Working, Charts };

class LoansPanels : public ProgramFixture, public ::testing::WithParamInterface<Panel> {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        state.loan.principal = 1500000;
        state.loan.period = 600;
        state.loan.rate = 11.75;
        window->resize(1024, 700);
        settle();
        loans = qobject_cast<CalculatorWindow*>(open("mnuLoans"));
        ASSERT_NE(loans, nullptr);
        sub = activeFrame();
        charts = loans->findChild<ChartPanel*>("chartPanel");
        ASSERT_NE(charts, nullptr);
        ASSERT_EQ(charts->chartCount(), 2);
        frame = sub->size() - loans->size();
    }

    void toggle(Panel panel) {
        if (panel == Panel::Working)
            loans->setWorkingShown(!loans->isWorkingShown());
        else
            charts->findChild<QToolButton*>("cmdCharts")->click();
        settle();
    }

    /// Inside the main window's area, and the size of what it shows.
    void expectFitted(const char* when) {
        SCOPED_TRACE(when);
        const QRect area = window->mdiArea()->viewport()->rect();
        EXPECT_TRUE(area.contains(sub->geometry()))
            << "window " << sub->geometry().left() << ".." << sub->geometry().right() << " x "
            << sub->geometry().top() << ".." << sub->geometry().bottom() << " in an area "
            << area.width() << " x " << area.height();
        EXPECT_EQ(loans->size(), loans->sizeHint());
        EXPECT_EQ(sub->size(), loans->size() + frame) << "the frame follows its window";
    }

    CalculatorWindow* loans = nullptr;
    QMdiSubWindow* sub = nullptr;
    ChartPanel* charts = nullptr;
    QSize frame;
};

} // namespace

TEST_P(LoansPanels, BothOpenStayInsideAndFoldingFitsWhatShows) {
    const Panel first = GetParam();
    const Panel second = first == Panel::Working ? Panel::Charts : Panel::Working;
    expectFitted("opened");
    toggle(first);
    expectFitted("one panel open");
    toggle(second);
    ASSERT_TRUE(loans->isWorkingShown());
    ASSERT_TRUE(charts->isExpanded());
    expectFitted("both panels open");
    toggle(first);
    expectFitted("the first panel folded");
    toggle(first);
    expectFitted("the first panel open again");
    toggle(second);
    expectFitted("the second panel folded");
    toggle(first);
    expectFitted("both folded");
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, LoansPanels, ::testing::Values(Panel::Working, Panel::Charts),
                         [](const auto& info) {
                             return info.param == Panel::Working ? "WorkingFirst" : "ChartsFirst";
                         });

// On a screen-sized main window the working narrows before the charts shrink: the charts keep
// the whole size at which their labels read, and the window stays inside the area.
TEST_F(LoansPanels, OnAScreenSizedWindowTheWorkingNarrowsBeforeTheChartsShrink) {
    window->resize(1280, 1000);
    settle();
    toggle(Panel::Charts);
    ASSERT_EQ(charts->chartSize(), ChartPanel::kChartSize) << "room for the charts alone";
    toggle(Panel::Working);
    EXPECT_EQ(charts->chartSize(), ChartPanel::kChartSize);
    expectFitted("both panels open");
    toggle(Panel::Working);
    toggle(Panel::Charts);
    toggle(Panel::Charts); // the charts opened while the working is folded, then the working
    toggle(Panel::Working);
    EXPECT_EQ(charts->chartSize(), ChartPanel::kChartSize);
    expectFitted("both panels open again");
}

// The charts make the window taller than its form: the rows keep their spacing at the top and
// the free room goes below them, as before the charts opened.
TEST_F(LoansPanels, TheRowsKeepTheirSpacingWhenTheChartsMakeTheWindowTaller) {
    const auto rowTop = [this](const char* name) {
        QWidget* field = loans->findChild<QWidget*>(name);
        return field ? field->mapTo(loans, QPoint(0, 0)).y() : -1;
    };
    const std::array<const char*, 4> rows{"numPrinAmount", "numPeriod", "numMonRePay", "cmdOK"};
    std::array<int, 4> folded{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        folded[i] = rowTop(rows[i]);
    const int foldedHeight = loans->height();

    toggle(Panel::Charts);
    ASSERT_GT(loans->height(), foldedHeight) << "the charts make the window taller";
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rowTop(rows[i]), folded[i]) << rows[i];
}
