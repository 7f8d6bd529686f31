/*
 * Shows an amortisation schedule in a grid and fits the frame around it. showMonthly and
 * showAnnual choose the headings, width factors and scroll bar, then hand over to fill, which
 * loads the model, sizes the columns, derives the outer sizes from them and brings the frame to
 * the front. The sizes are reckoned in twips and converted to pixels late. The frame stays hidden
 * until a schedule is shown, and its button empties the grid and hides it again.
 */
#include "finance/ui/LoanGridFrame.h"

#include "common/DisplayMask.h"
#include "controls/GridCopy.h"
#include "controls/Twips.h"
#include "finance/ui/GridRowsHeight.h"
#include "finance/ui/GridTextModel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

int pixels(double twips) {
    return Twips::toPixels(twips);
}

constexpr int kRowTwips = 250;         // the heading row and every data row
constexpr int kFrameTwips = 3735;      // frame height with a scroll bar
constexpr int kGridTwips = 3180;       // grid height with a scroll bar
constexpr int kCloseTopTwips = 3240;   // close button's top with a scroll bar
constexpr int kShortGridExtra = 445;   // a short grid: this plus its rows
constexpr int kShortFrameExtra = 500;  // a short frame: the grid plus this
constexpr int kCloseAboveBottom = 480; // the close button's top above the frame's bottom
constexpr int kCloseHalfWidth = 488;   // close button left = frame width / 2 - this
constexpr int kMostRowsWithoutBar = 10;

QString gridText(double value) {
    return QString::fromStdString(DisplayFormat::format(value, DisplayMask::Grid));
}

} // namespace

LoanGridFrame::LoanGridFrame(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraGrid"));
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    setPalette(look);

    m_model = new GridTextModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdPayments"));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(pixels(kRowTwips));
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixing the height also sets the header's maximum height, which gridRowsHeight reads to work
    // out how tall a short grid must be.
    m_grid->horizontalHeader()->setFixedHeight(pixels(kRowTwips) + 2);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setHighlightSections(false);
    // No sideways scrolling is offered, so fill must make the grid wide enough for the sum of its
    // columns.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->setWordWrap(false);
    GridCopy::install(m_grid);

    m_close = new QPushButton(QStringLiteral("&OK"), this);
    m_close->setObjectName(QStringLiteral("cmdGridClose"));
    m_close->setFixedSize(pixels(2 * kCloseHalfWidth), 24);
    connect(m_close, &QPushButton::clicked, this, [this] {
        // The rows go before the signal is sent, so whoever handles closed() finds an empty grid
        // and a hidden frame.
        m_model->clearRows();
        hide();
        emit closed();
    });
    hide();
}

void LoanGridFrame::showMonthly(const MonthlySchedule& months) {
    const double factors[4] = {1.2, 1.3, 1.4, 1.9};
    // Ten months still fit without a bar; the eleventh brings it.
    const bool scrollBar = months.rows.size() > kMostRowsWithoutBar;
    fill({" Month   ", "Capital payment ", "Interest payment", "    Balance    "}, months.rows,
         factors, scrollBar, 320, 0);
}

void LoanGridFrame::showAnnual(const AnnualSchedule& years) {
    const double factors[4] = {1.2, 1.3, 1.4, 1.5};
    // Both counts are tested because a part year adds a row: 10 full years and a part year make 11
    // rows, which need the bar although fullYears is not above 10.
    const bool scrollBar =
        years.fullYears > kMostRowsWithoutBar || years.rows.size() > kMostRowsWithoutBar;
    fill({" Year ", "Capital payments", "Interest payment", "    Balance      "}, years.rows,
         factors, scrollBar, 330, 100);
}

// The allowances are extra grid width in twips that belongs to no column; scrollBar decides which
// of the two applies.
void LoanGridFrame::fill(const QStringList& headings, const std::vector<AmortisationRow>& rows,
                         const double (&factors)[4], bool scrollBar, int scrollAllowance,
                         int noBarAllowance) {
    QVector<QStringList> texts;
    texts.reserve(int(rows.size()));
    for (const AmortisationRow& row : rows)
        texts.append({QString::number(row.row), gridText(row.capital), gridText(row.interest),
                      gridText(row.balance)});
    m_model->setTexts(headings, texts);

    // Each column is its heading's width times its factor, in whole twips.
    const QFontMetrics metrics(m_grid->horizontalHeader()->font());
    int gridTwips = 0;
    for (int column = 0; column < 4; ++column) {
        // A heading 60 pixels wide with factor 1.2 gives 60 * 15 * 1.2 = 1080 twips, or 72 pixels.
        // The total is summed in twips, so the pixel rounding of single columns does not add up in
        // it.
        const double twips = std::round(metrics.horizontalAdvance(headings.at(column)) *
                                        Twips::kPerPixel * factors[column]);
        m_grid->setColumnWidth(column, pixels(twips));
        gridTwips += int(twips);
    }
    gridTwips += scrollBar ? scrollAllowance : noBarAllowance;
    m_grid->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    // The frame line on both sides is added, since it takes its space from inside the widget's
    // width.
    const int width = pixels(gridTwips) + 2 * m_grid->frameWidth();
    int gridHeight = pixels(kGridTwips);
    int frameHeight = pixels(kFrameTwips);
    int closeTop = pixels(kCloseTopTwips);
    // Four rows give 445 + 4 * 250 = 1445 twips, about 96 pixels, unless the style's taller rows
    // need more.
    if (!scrollBar) {
        // Short grids shrink to their rows, every row in sight.
        gridHeight = std::max(pixels(kShortGridExtra + kRowTwips * int(rows.size())),
                              gridRowsHeight(*m_grid, int(rows.size())));
        frameHeight = gridHeight + pixels(kShortFrameExtra);
        // The frame is 500 twips taller than the grid and the button starts 480 above its bottom,
        // so the button sits about 20 twips, roughly one pixel, below the grid.
        closeTop = frameHeight - pixels(kCloseAboveBottom);
    }
    m_grid->setGeometry(0, 0, width, gridHeight);
    setFixedSize(width, frameHeight);
    // The button is twice kCloseHalfWidth wide, so taking that half from the middle centres it.
    m_close->move(width / 2 - pixels(kCloseHalfWidth), closeTop);
    m_grid->scrollToTop();
    m_grid->clearSelection();
    show();
    // Raising puts the frame above its sibling widgets, which could otherwise cover it.
    raise();
}
