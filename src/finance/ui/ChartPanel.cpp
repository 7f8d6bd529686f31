#include "finance/ui/ChartPanel.h"

#include "controls/SubWindowRoom.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

ChartPanel::ChartPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartPanel"));
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("cmdCharts"));
    m_toggle->setCheckable(true);
    m_toggle->setToolTip(tr("Show or hide the charts"));
    m_toggle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_toggle->setFocusPolicy(Qt::TabFocus);
    connect(m_toggle, &QToolButton::toggled, this, &ChartPanel::setExpanded);

    m_content = new QWidget(this);
    m_chartsLayout = new QVBoxLayout(m_content);
    m_chartsLayout->setContentsMargins(0, 0, 0, 0);
    auto* none = new QLabel(tr("No chart yet: calculate or show a schedule."), m_content);
    none->setObjectName(QStringLiteral("lblNoChart"));
    m_chartsLayout->addWidget(none);
    m_content->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toggle);
    layout->addWidget(m_content);
    m_toggle->setText(QStringLiteral("\u00bb\nC\nh\na\nr\nt\ns"));
}

QChart* ChartPanel::chart(int index) const {
    return index >= 0 && index < m_views.size() ? m_views.at(index)->chart() : nullptr;
}

void ChartPanel::setCharts(const QList<QChart*>& charts) {
    for (QChartView* view : m_views)
        view->deleteLater();
    m_views.clear();
    for (QChart* chart : charts) {
        auto* view = new QChartView(chart, m_content);
        view->setRenderHint(QPainter::Antialiasing);
        view->setFixedSize(m_chartSize);
        view->setFocusPolicy(Qt::NoFocus);
        m_chartsLayout->addWidget(view);
        m_views.append(view);
    }
    if (QWidget* none = m_content->findChild<QWidget*>(QStringLiteral("lblNoChart")))
        none->setVisible(charts.isEmpty());
    if (m_expanded)
        fitWindow();
}

void ChartPanel::setExpanded(bool expanded) {
    m_expanded = expanded;
    {
        const QSignalBlocker quiet(m_toggle);
        m_toggle->setChecked(expanded);
    }
    // The arrow points the way the panel will move.
    m_toggle->setText(expanded ? QStringLiteral("\u00ab\nC\nh\na\nr\nt\ns")
                               : QStringLiteral("\u00bb\nC\nh\na\nr\nt\ns"));
    m_content->setVisible(expanded);
    fitWindow();
    emit resized();
}

void ChartPanel::fitWindow() {
    QWidget* window = parentWidget();
    if (!window || !window->layout())
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    // What the sub-window adds around the calculator: its title bar and borders.
    const QSize frame = sub ? sub->size() - window->size() : QSize(0, 0);

    if (m_expanded) {
        // The room the window lacks with its charts at their full size.
        m_chartSize = kChartSize;
        for (QChartView* view : m_views)
            view->setFixedSize(m_chartSize);
        window->layout()->activate();
        const QSize full = window->sizeHint() + frame;
        const QRect area = SubWindowRoom::of(window);
        const int charts = std::max(1, int(m_views.size()));
        const int tooWide = std::max(0, full.width() - area.width());
        const int tooHigh = std::max(0, full.height() - area.height());
        // The charts give it up, down to their smallest size.
        const double byWidth = double(kChartSize.width() - tooWide) / kChartSize.width();
        const double byHeight =
            double(kChartSize.height() * charts - tooHigh) / (kChartSize.height() * charts);
        const double scale =
            std::clamp(std::min(byWidth, byHeight),
                       double(kSmallestChartSize.width()) / kChartSize.width(), 1.0);
        m_chartSize = QSize(int(kChartSize.width() * scale), int(kChartSize.height() * scale));
        for (QChartView* view : m_views)
            view->setFixedSize(m_chartSize);
    }
    window->layout()->activate();
    window->adjustSize();
    if (!sub)
        return;
    sub->resize(window->size() + frame);
    if (!m_expanded)
        return;
    // Inside the main window's area: moved left (and up) as far as the window must.
    SubWindowRoom::keepInside(sub);
}
