#include "package/ui/frmFTaxAnn.h"

frmFTaxAnn::frmFTaxAnn(CalculatorContext& context, QWidget* parent)
    : PackageWindow(context,
                    {QStringLiteral("DuzadudEve : Annual Calculation"), PackageDirection::Forward,
                     PackagePeriod::Annual, 750, 1560, QStringLiteral("ForwardTax Annual")},
                    parent) {
    setObjectName(QStringLiteral("frmFTaxAnn"));
}
