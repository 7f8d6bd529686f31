#include "charts/ChartTextFit.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QVariant>

#include <functional>

namespace ChartTextFit {
namespace {

/// The fonts shrink by this many points a step, down to the smallest that still reads on screen.
constexpr double kStep = 0.5;
constexpr double kSmallestPoints = 6.0;

/// A font of `object` at `scale` times the size it had when first fitted (kept on the object,
/// so a chart that grows again gets its own fonts back).
QFont scaled(QObject& object, const char* key, QFont font, double scale) {
    QVariant base = object.property(key);
    if (!base.isValid()) {
        base = font.pointSizeF();
        object.setProperty(key, base);
    }
    font.setPointSizeF(base.toDouble() * scale);
    return font;
}

void scaleFonts(QChart& chart, double scale) {
    chart.setTitleFont(scaled(chart, "baseTitlePoints", chart.titleFont(), scale));
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(scaled(*axis, "baseLabelPoints", axis->labelsFont(), scale));
        axis->setTitleFont(scaled(*axis, "baseTitlePoints", axis->titleFont(), scale));
    }
    QLegend* legend = chart.legend();
    legend->setFont(scaled(*legend, "baseFontPoints", legend->font(), scale));
}

/// Qt Charts ends a text it had to cut short with "...".
bool anyTextCutShort(const QGraphicsItem& item) {
    for (const QGraphicsItem* child : item.childItems()) {
        if (!child->isVisible())
            continue;
        if (auto* text = dynamic_cast<const QGraphicsTextItem*>(child);
            text && text->toPlainText().contains(QStringLiteral("...")))
            return true;
        if (anyTextCutShort(*child))
            return true;
    }
    return false;
}

} // namespace

bool fit(QChart& chart, QSize size) {
    chart.resize(size);
    const double base = scaled(chart, "baseTitlePoints", chart.titleFont(), 1).pointSizeF();
    for (double points = base;; points -= kStep) {
        scaleFonts(chart, points / base);
        chart.layout()->activate();
        if (!anyTextCutShort(chart))
            return true;
        if (points - kStep < kSmallestPoints)
            return false;
    }
}

} // namespace ChartTextFit
