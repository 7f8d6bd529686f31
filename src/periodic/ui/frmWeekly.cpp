#include "periodic/ui/frmWeekly.h"

namespace {

PeriodicCheckWindow::Appearance appearance() {
    PeriodicCheckWindow::Appearance a;
    a.caption = QStringLiteral("Weekly");
    a.period = PayPeriod::Week;
    a.nameLabel = QStringLiteral("Employee name : ");
    a.helpSection = QStringLiteral("Weekly tax check");
    a.setupTopTwips = 1710;
    a.printTopTwips = 1470;
    return a;
}

} // namespace

frmWeekly::frmWeekly(CalculatorContext& context, QWidget* parent)
    : ShortPeriodWindow(context, appearance(), {"silgEdit14", "Normal work week", "This work week"},
                        parent) {
    setObjectName(QStringLiteral("frmWeekly"));
    finishLoad();
}
