#pragma once

#include "periodic/ShortPeriodCheckInput.h"
#include "periodic/ShortPeriodCheckResult.h"
#include "periodic/ui/PeriodicCheckWindow.h"

/// The fortnightly, weekly and daily checks: the monthly check with its dates replaced by the
/// days of a normal period and of this period (fortnight and week) or by nothing (a day). The
/// pay items take rand and cents, the fund contributions whole rand.
class ShortPeriodWindow : public PeriodicCheckWindow {
    Q_OBJECT
public:
    bool calculate() override;

    const ShortPeriodCheckInput& input() const { return m_input; }
    const ShortPeriodCheckResult& result() const { return m_result; }

protected:
    /// The rows that set one period's window apart.
    struct PeriodRows {
        const char* ageField;    ///< object name of the age field
        const char* normalDays;  ///< caption of the normal period's day count; null for a day
        const char* currentDays; ///< caption of this period's day count
    };

    ShortPeriodWindow(CalculatorContext& context, const Appearance& appearance,
                      const PeriodRows& periodRows, QWidget* parent);

    PrintRecord printRecord(PrintLanguage language, const std::string& employeeName) const override;

private:
    void buildRows(const PeriodRows& periodRows);
    /// The whole text is read again when the clerk leaves the field.
    void readAgainOnLeaving(NumericEntry* field);

    PayPeriod m_period;
    ShortPeriodCheckInput m_input;
    ShortPeriodCheckResult m_result;
};
