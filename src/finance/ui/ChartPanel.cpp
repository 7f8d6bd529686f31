#include "finance/ui/ChartPanel.h"

#include "charts/ChartTextFit.h"
#include "controls/SubWindowRoom.h"
#include "kit/CalculatorWindow.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

ChartPanel::ChartPanel(CalculatorWindow* window) : QWidget(window), m_window(window) {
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
    // The two panels share the room: the charts fit again around the working.
    connect(window, &CalculatorWindow::workingShownChanged, this, [this] {
        if (m_expanded)
            fitWindow();
    });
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
    if (expanded)
        SubWindowRoom::bringIntoSight(m_content);
    emit resized();
}

void ChartPanel::setChartSize(QSize size) {
    m_chartSize = size;
    for (QChartView* view : m_views)
        view->setFixedSize(m_chartSize);
    updateSizeHint();
}

void ChartPanel::updateSizeHint() {
    // The window's layout measures the panel now, not when the posted layout requests arrive.
    m_chartsLayout->activate();
    m_content->updateGeometry();
    layout()->activate();
    updateGeometry();
}

void ChartPanel::fitWindow() {
    setChartSize(kChartSize);
    if (m_expanded) {
        // The "Working" panel gives up its room first, down to its narrowest (its lines wrap
        // and scroll), then the charts, down to their smallest.
        const QSize lacking =
            SubWindowRoom::lacking(m_window) - QSize(m_window->workingRoomToGive(), 0);
        const int charts = std::max(1, int(m_views.size()));
        const double byWidth = double(kChartSize.width() - lacking.width()) / kChartSize.width();
        const double byHeight = double(kChartSize.height() * charts - lacking.height()) /
                                (kChartSize.height() * charts);
        const double scale =
            std::clamp(std::min(byWidth, byHeight),
                       double(kSmallestChartSize.width()) / kChartSize.width(), 1.0);
        setChartSize(QSize(int(kChartSize.width() * scale), int(kChartSize.height() * scale)));
        // The texts fit the size the charts keep (their fonts shrink with them); hidden charts
        // are fitted when they show.
        for (QChartView* view : m_views)
            ChartTextFit::fit(*view->chart(), m_chartSize);
    }
    m_window->fitToShownLayout();
}
