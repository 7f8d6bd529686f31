#include "package/ui/frmTrelvanMon.h"

frmTrelvanMon::frmTrelvanMon(CalculatorContext& context, QWidget* parent)
    : PackageWindow(context,
                    {QStringLiteral("Trelvan : Monthly Calculation"), PackageDirection::GrossUp,
                     PackagePeriod::Month, 1080, 1440, QStringLiteral("Trelvan Monthly")},
                    parent) {
    setObjectName(QStringLiteral("frmTrelvanMon"));
}
