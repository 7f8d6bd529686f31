#pragma once

#include <QList>
#include <QWidget>

class QChart;
class QChartView;
class QToolButton;
class QVBoxLayout;

/// A collapsible panel of charts beside a calculator's own layout: collapsed, only its narrow
/// "Charts" button shows; expanded, the charts stand one above the other. It never covers the
/// calculator's fields.
class ChartPanel : public QWidget {
    Q_OBJECT
public:
    explicit ChartPanel(QWidget* parent = nullptr);

    /// Shows these charts in place of the previous ones; the panel owns them.
    void setCharts(const QList<QChart*>& charts);
    /// Takes the charts away (nothing to show).
    void clearCharts() { setCharts({}); }
    int chartCount() const { return int(m_views.size()); }
    QChart* chart(int index) const;

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

signals:
    /// The panel was expanded or collapsed: its window may resize.
    void resized();

private:
    QToolButton* m_toggle;
    QWidget* m_content;
    QVBoxLayout* m_chartsLayout;
    QList<QChartView*> m_views;
    bool m_expanded = false;
};
