#pragma once

#include "package/ui/PackageWindow.h"

/// The monthly gross-up package (caption "Trelvan : Monthly Calculation"): the gross salary for a
/// month that leaves the employee a required net monthly salary, and what the package costs the
/// company.
class frmTrelvanMon : public PackageWindow {
    Q_OBJECT
public:
    explicit frmTrelvanMon(CalculatorContext& context, QWidget* parent = nullptr);
};
