#include "periodic/ui/frmFortNight.h"

namespace {

PeriodicCheckWindow::Appearance appearance() {
    PeriodicCheckWindow::Appearance a;
    a.caption = QStringLiteral("Fortnightly");
    a.period = PayPeriod::Fortnight;
    a.nameLabel = QStringLiteral("Employee name : ");
    a.helpSection = QStringLiteral("FortNightly tax check");
    a.setupTopTwips = 1710;
    a.printTopTwips = 1470;
    return a;
}

} // namespace

frmFortNight::frmFortNight(CalculatorContext& context, QWidget* parent)
    : ShortPeriodWindow(context, appearance(), {"silgEdit14", "Normal fortnight", "This fortnight"},
                        parent) {
    setObjectName(QStringLiteral("frmFortNight"));
    finishLoad();
}
