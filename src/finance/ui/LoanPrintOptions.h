#pragma once

#include "finance/LoanPrint.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QGroupBox;
class QRadioButton;

/// The loan print frame's own choice: "Include Amortization" (`Check1`) and, in the frame
/// `fraIncAmort`, "Annual" and "Monthly " (disabled until the box is ticked). Ticking the box
/// enables the options and selects "Annual".
class LoanPrintOptions : public QWidget {
    Q_OBJECT
public:
    explicit LoanPrintOptions(QWidget* parent = nullptr);

    /// The amortisation to print: none unless the box is ticked, else the kind chosen.
    std::optional<AmortisationKind> amortisation() const;

private:
    QCheckBox* m_include;
    QGroupBox* m_kinds;
    QRadioButton* m_annual;
    QRadioButton* m_monthly;
};
