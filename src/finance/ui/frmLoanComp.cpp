/*
 * Compares the repayments on one bond amount at one rate over a fixed set of terms, as a grid with
 * a chart beside it. Activation loads the two inputs from the shared state and calculates at once.
 * One result then feeds the grid, the chart and the printout, so the three agree. The results stay
 * in the window and are not written to the shared state. The grid has no scroll bars, so its size
 * is worked out from its headings and the number of terms.
 */
#include "finance/ui/frmLoanComp.h"

#include "calcstate/SharedCalcState.h"
#include "charts/FinanceCharts.h"
#include "charts/FinanceJobs.h"
#include "common/DisplayMask.h"
#include "common/PrintJob.h"
#include "controls/GridCopy.h"
#include "controls/NumericEntry.h"
#include "controls/Twips.h"
#include "controls/WaitCursor.h"
#include "finance/FinancePrint.h"
#include "finance/LoanCalculation.h"
#include "finance/ui/ChartPanel.h"
#include "finance/ui/GridRowsHeight.h"
#include "finance/ui/GridTextModel.h"
#include "kit/RowGrid.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A twip is a twentieth of a point, so this row height is 12.5 points.
constexpr int kRowTwips = 250;
constexpr int kFieldWidth = 130;

int pixels(double twips) {
    return Twips::toPixels(twips);
}

/// The grid's heading row: a row and the heading's own lines.
const int kHeadingHeight = pixels(kRowTwips) + 2;

// The order must match the cells built in calculate() and the widths in sizeGrid(). The spaces
// around " Period " count towards its column's width; for the other columns the text is measured
// trimmed.
const QStringList kHeadings = {" Period ", "Monthly repayment", "   Total Interest   ",
                               "  Total Paid    "};

} // namespace

frmLoanComp::frmLoanComp(CalculatorContext& context, QWidget* parent)
    : FinanceWindow(context, QStringLiteral("frmLoanComp"), QStringLiteral("Loan Comparison"),
                    parent) {
    buildWindow();
}

frmLoanComp::~frmLoanComp() = default;

// Puts the inputs, grid and buttons in one column and the charts to its right. The grid needs its
// model and headings before it can be sized.
void frmLoanComp::buildWindow() {
    using Row = CalculatorRow;
    SharedCalcState::LoanComparison& comparison = m_context.state.loanComparison;
    auto* fields = new QGridLayout;
    RowGrid rows(*this, fields, kFieldWidth, {0, 1, 2, 3, {}});
    rows.letFieldsWiden();
    rows.add({Row::randAndCents("Bond amount", "numBAmt", comparison.bondAmount).between(": R", {}),
              Row::percentage("Interest rate", "numIntRate", comparison.rate, 0, kLoanRateLimit)
                  .between(":", "%p.a.")});
    fields->setColumnStretch(4, 1);
    m_bond = rows.number("numBAmt");
    m_rate = rows.number("numIntRate");
    // There is no period entry here, so only the rate is given a range answer.
    answerLoanRanges(m_rate, nullptr);

    m_model = new GridTextModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName("grdPayments");
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(pixels(kRowTwips));
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setFixedHeight(kHeadingHeight);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Columns cannot be dragged, so the total width worked out in sizeGrid() stays true.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, a row or column that did not fit would have no bar to reach it
    // by; sizeGrid() has to make room for them all.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->setTabKeyNavigation(false); // Tab leaves the grid; the arrows move in it
    GridCopy::install(m_grid);
    // Headings alone are set first, because a column must exist before its width can be set.
    m_model->setTexts(kHeadings, {});
    sizeGrid();

    auto* form = new QVBoxLayout;
    form->addLayout(fields);
    form->addWidget(m_grid);
    form->addLayout(makeFinanceCommandRow(true));
    m_charts = new ChartPanel(this);
    auto* outer = new QHBoxLayout(this);
    outer->addLayout(form);
    outer->addWidget(m_charts);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    buildPrintFrame();

    // The grid is not made by the row grid, so it has to be added by hand to take its place in the
    // order.
    addToRows({m_grid});
    applyRowOrder();
}

// Sets the four column widths, then fixes the grid's outer size from their sum. If " Period "
// measures 40 pixels, its column asks for 48. That is turned into twips so that it passes through
// pixels() like the other three.
void frmLoanComp::sizeGrid() {
    // " Period " is its heading's width times 1.2; the others have fixed widths, widened where
    // the heading's text and the style's margins on each side would not fit (the style's font
    // can be wider than the one the widths were chosen for).
    QHeaderView* header = m_grid->horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int twips[4] = {
        int(std::round(metrics.horizontalAdvance(kHeadings[0]) * 1.2 * Twips::kPerPixel)), 1750,
        1600, 1600};
    // Starts with 20 twips to spare beyond the columns themselves.
    int total = pixels(20);
    for (int column = 0; column < 4; ++column) {
        const int whole = metrics.horizontalAdvance(kHeadings[column].trimmed()) + margins;
        // The larger of the intended width and the room the heading needs, so a wide font
        // stretches the column and does not cut the text.
        const int width = std::max(pixels(twips[column]), whole);
        m_grid->setColumnWidth(column, width);
        total += width;
    }
    // Tall enough for the heading and every term whole.
    const int terms = int(std::tuple_size_v<decltype(LoanComparison::terms)>);
    // The number of terms comes from the result's array type and not from the model, so the height
    // already allows for every term while the grid is still empty. The frame is added on both
    // sides of the width.
    m_grid->setFixedSize(total + 2 * m_grid->frameWidth(), gridRowsHeight(*m_grid, terms));
}

void frmLoanComp::activated() {
    const SharedCalcState::LoanComparison& comparison = m_context.state.loanComparison;
    showQuietly(m_bond, comparison.bondAmount);
    showQuietly(m_rate, comparison.rate);
    calculate();
}

// Reads the inputs from the shared state, narrowing the rate to float as printCommand() does. The
// result replaces m_last, from which the rows and the chart are then built.
void frmLoanComp::calculate() {
    const SharedCalcState::LoanComparison& state = m_context.state.loanComparison;
    m_last = compareLoanTerms(state.bondAmount, static_cast<float>(state.rate), startWorking());
    WaitCursor hourglass;
    QVector<QStringList> rows;
    auto text = [](double value) {
        return QString::fromStdString(DisplayFormat::format(value, DisplayMask::GridWithZero));
    };
    // One row for each term, with its cells in the order of kHeadings.
    for (const ComparisonTerm& term : m_last.terms)
        rows.append({QString::fromStdString(term.label), text(term.monthlyRepayment),
                     text(term.totalInterest), text(term.totalPaid)});
    m_model->setTexts(kHeadings, rows);
    // Sized again after the texts are replaced, with the heading font and style in force at that
    // moment.
    sizeGrid();
    m_charts->setCharts({FinanceCharts::comparisonChart(m_last)});
    showWorking();
}

// Without a record, focus goes to the calculate button and no job is made.
void frmLoanComp::printCommand() {
    const SharedCalcState::LoanComparison& state = m_context.state.loanComparison;
    // The grid's figures as last calculated, beside the bond amount and rate as they stand.
    std::optional<PrintRecord> record = FinancePrint::loanComparisonRecord(
        state.bondAmount, static_cast<float>(state.rate), m_last);
    if (!record) {
        okButton()->setFocus();
        return;
    }
    // The job takes the whole comparison as well as the record, so it has the figures for each
    // term.
    m_job = std::make_unique<PrintJob>(FinanceJobs::comparison(std::move(*record), m_last));
    // Uses the grid's width, as the window's own would take in the chart panel too.
    presentPrintFrameOver(m_grid->width());
}
