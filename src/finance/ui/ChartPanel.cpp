#include "finance/ui/ChartPanel.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kChartSize(420, 210);

} // namespace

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
    setExpanded(false);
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
        view->setFixedSize(kChartSize);
        view->setFocusPolicy(Qt::NoFocus);
        m_chartsLayout->addWidget(view);
        m_views.append(view);
    }
    if (QWidget* none = m_content->findChild<QWidget*>(QStringLiteral("lblNoChart")))
        none->setVisible(charts.isEmpty());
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
    emit resized();
}
