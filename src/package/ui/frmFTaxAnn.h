#pragma once

#include "package/ui/PackageWindow.h"

/// The annual forward package (caption "DuzadudEve : Annual Calculation"): a total package for the
/// year worked down to the employees' tax, UIF, skills levy, take-home pay and cost to the company.
class frmFTaxAnn : public PackageWindow {
    Q_OBJECT
public:
    explicit frmFTaxAnn(CalculatorContext& context, QWidget* parent = nullptr);
};
