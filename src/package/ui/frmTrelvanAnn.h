#pragma once

#include "package/ui/PackageWindow.h"

/// The annual gross-up package (caption "Trelvan : Annual Calculation"): the gross salary for the
/// year that leaves the employee a required net annual salary, and what the package costs the
/// company.
class frmTrelvanAnn : public PackageWindow {
    Q_OBJECT
public:
    explicit frmTrelvanAnn(CalculatorContext& context, QWidget* parent = nullptr);
};
