#pragma once

#include "periodic/ui/ShortPeriodWindow.h"

/// The daily check: the employees' tax, UIF and skills levy of one day's pay, annualised by 260
/// (caption "Daily").
class frmDaily : public ShortPeriodWindow {
    Q_OBJECT
public:
    explicit frmDaily(CalculatorContext& context, QWidget* parent = nullptr);
};
