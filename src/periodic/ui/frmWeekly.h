#pragma once

#include "periodic/ui/ShortPeriodWindow.h"

/// The weekly check: the employees' tax, UIF and skills levy of one week's pay, annualised by 52
/// and the normal days over this work week's days (caption "Weekly").
class frmWeekly : public ShortPeriodWindow {
    Q_OBJECT
public:
    explicit frmWeekly(CalculatorContext& context, QWidget* parent = nullptr);
};
