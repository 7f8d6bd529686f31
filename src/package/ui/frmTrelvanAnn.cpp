#include "package/ui/frmTrelvanAnn.h"

frmTrelvanAnn::frmTrelvanAnn(CalculatorContext& context, QWidget* parent)
    : PackageWindow(context,
                    {QStringLiteral("Trelvan : Annual Calculation"), PackageDirection::GrossUp,
                     PackagePeriod::Annual, 960, 1680, QStringLiteral("Trelvan Annual")},
                    parent) {
    setObjectName(QStringLiteral("frmTrelvanAnn"));
}
