#pragma once

#include "calcstate/CalculatorContext.h"
#include "taxcore/ZovorAziResult.h"

#include <QWidget>
#include <array>

class NumericEntry;
class PrintFrame;
class QPushButton;

/// ZovorAzi: the income tax on an annual taxable income for an age, how it is made up, and the
/// average rates before and after rebates. Its inputs and results live in the shared state, so
/// they survive closing the window; it recalculates whenever it is activated.
class frmSnapTax : public QWidget {
    Q_OBJECT
public:
    explicit frmSnapTax(CalculatorContext& context, QWidget* parent = nullptr);

    /// Recalculates from the shared state and refills the ten fields.
    void calculate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildFields();
    /// Calculates from the shared state, keeps the results there and shows them.
    ZovorAziResult calculateAndShow();
    void showResults();
    void print();
    void showPrintFrame();

    CalculatorContext& m_context;
    std::array<NumericEntry*, 10> m_fields{};
    PrintFrame* m_printFrame = nullptr;
    QPushButton* m_calculate = nullptr;
    bool m_watchingActivation = false;
};
