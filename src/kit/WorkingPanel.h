#pragma once

#include "common/WorkingLine.h"

#include <QFrame>

#include <vector>

class QStandardItemModel;
class QTableView;

/// The "Working" panel of a calculator window: the lines of its last calculation, each text
/// beside its figure (aligned right, with its unit: "R 1 234.56", "36 %", "365 days"). It is
/// read-only; its list (`grdWorking`) takes the focus by Tab and copies, with Ctrl+C, the
/// selected lines or, with nothing selected, every line as tab-separated text.
class WorkingPanel : public QFrame {
    Q_OBJECT
public:
    /// The width the panel takes where there is room, and the least it narrows to (its lines
    /// then scroll sideways) where the window's other panels have given up all they can.
    static constexpr int kPreferredWidth = 440;
    static constexpr int kNarrowestWidth = 100;

    explicit WorkingPanel(QWidget* parent = nullptr);

    /// Shows these lines in place of the previous ones.
    void showLines(const std::vector<WorkingLine>& lines);
    /// Shows no lines (a refused calculation has no working).
    void clear();

    QTableView* view() const { return m_view; }

private:
    QTableView* m_view;
    QStandardItemModel* m_model;
};
