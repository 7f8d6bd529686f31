#pragma once

#include "periodic/ui/ShortPeriodWindow.h"

/// The fortnightly check: the employees' tax, UIF and skills levy of one fortnight's pay,
/// annualised by 26 and the normal days over this fortnight's days (caption "Fortnightly").
class frmFortNight : public ShortPeriodWindow {
    Q_OBJECT
public:
    explicit frmFortNight(CalculatorContext& context, QWidget* parent = nullptr);
};
