#pragma once

#include "finance/AmortisationSchedule.h"

#include <QFrame>

class GridTextModel;
class QPushButton;
class QTableView;

/// The loan window's grid frame `fraGrid`: a dark grey frame with the amortisation grid
/// `grdPayments` and its "&OK" button `cmdGridClose`. The frame and grid take the sizes of the
/// schedule they show (twips converted at 15 to a pixel): a scroll bar past 10 rows, the grid
/// shrunk to its rows below that.
class LoanGridFrame : public QFrame {
    Q_OBJECT
public:
    explicit LoanGridFrame(QWidget* parent = nullptr);

    /// Fills the grid with the months and sizes it: headings " Month   ", "Capital payment ",
    /// "Interest payment", "    Balance    ", width factors 1.2, 1.3, 1.4, 1.9.
    void showMonthly(const MonthlySchedule& months);
    /// Fills the grid with the years (the part year with balance 0 last): headings " Year ",
    /// "Capital payments", "Interest payment", "    Balance      ", factors 1.2, 1.3, 1.4, 1.5.
    void showAnnual(const AnnualSchedule& years);

    QTableView* grid() const { return m_grid; }
    GridTextModel* model() const { return m_model; }
    QPushButton* closeButton() const { return m_close; }

signals:
    /// "&OK" emptied the grid and hid the frame.
    void closed();

private:
    void fill(const QStringList& headings, const std::vector<AmortisationRow>& rows,
              const double (&factors)[4], bool scrollBar, int scrollAllowance, int noBarAllowance);

    QTableView* m_grid;
    GridTextModel* m_model;
    QPushButton* m_close;
};
