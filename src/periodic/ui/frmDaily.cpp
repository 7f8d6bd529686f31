#include "periodic/ui/frmDaily.h"

namespace {

PeriodicCheckWindow::Appearance appearance() {
    PeriodicCheckWindow::Appearance a;
    a.caption = QStringLiteral("Daily");
    a.period = PayPeriod::Day;
    a.nameLabel = QStringLiteral("Employee name : ");
    a.helpSection = QStringLiteral("Daily tax check");
    a.setupTopTwips = 1185;
    a.printTopTwips = 1200;
    return a;
}

} // namespace

frmDaily::frmDaily(CalculatorContext& context, QWidget* parent)
    : ShortPeriodWindow(context, appearance(), {"silgEdit23", nullptr, nullptr}, parent) {
    setObjectName(QStringLiteral("frmDaily"));
    finishLoad();
}
