#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

class CalculatorWindow;
class QChart;
class QChartView;
class QToolButton;
class QVBoxLayout;

/// A collapsible panel of charts beside a calculator's own layout: collapsed, only its narrow
/// "Charts" button shows; expanded, the charts stand one above the other. It never covers the
/// calculator's fields. Expanded, it takes its room inside the main window: the calculator's
/// sub-window moves left as far as it must and the charts shrink until the whole window fits
/// the main window's area (or the screen), before its "Working" panel narrows; collapsed, the
/// window has its own size again. Opening or closing the "Working" panel fits the charts again.
class ChartPanel : public QWidget {
    Q_OBJECT
public:
    /// The size a chart is drawn at when there is room, and the smallest it shrinks to.
    static constexpr QSize kChartSize{420, 210};
    static constexpr QSize kSmallestChartSize{210, 105};

    explicit ChartPanel(CalculatorWindow* window);

    /// Shows these charts in place of the previous ones; the panel owns them.
    void setCharts(const QList<QChart*>& charts);
    /// Takes the charts away (nothing to show).
    void clearCharts() { setCharts({}); }
    int chartCount() const { return int(m_views.size()); }
    QChart* chart(int index) const;
    /// The size the charts are shown at.
    QSize chartSize() const { return m_chartSize; }

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

signals:
    /// The panel was expanded or collapsed and its window resized.
    void resized();

private:
    /// Sizes the charts to the room the window has, then the window (and its sub-window).
    void fitWindow();
    void setChartSize(QSize size);
    void updateSizeHint();

    CalculatorWindow* m_window;
    QToolButton* m_toggle;
    QWidget* m_content;
    QVBoxLayout* m_chartsLayout;
    QList<QChartView*> m_views;
    QSize m_chartSize = kChartSize;
    bool m_expanded = false;
};
