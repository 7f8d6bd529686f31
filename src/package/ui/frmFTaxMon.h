#pragma once

#include "package/ui/PackageWindow.h"

/// The monthly forward package (caption "DuzadudEve : Monthly Calculation"): a total package for a
/// month worked down to the employees' tax, UIF, skills levy, take-home pay and cost to the
/// company.
class frmFTaxMon : public PackageWindow {
    Q_OBJECT
public:
    explicit frmFTaxMon(CalculatorContext& context, QWidget* parent = nullptr);
};
