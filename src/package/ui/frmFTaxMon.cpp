#include "package/ui/frmFTaxMon.h"

frmFTaxMon::frmFTaxMon(CalculatorContext& context, QWidget* parent)
    : PackageWindow(context,
                    {QStringLiteral("DuzadudEve : Monthly Calculation"), PackageDirection::Forward,
                     PackagePeriod::Month, 960, 1395, QStringLiteral("ForwardTax Monthly")},
                    parent) {
    setObjectName(QStringLiteral("frmFTaxMon"));
}
