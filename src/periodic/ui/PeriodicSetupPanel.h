#pragma once

#include "kit/CheckPanel.h"
#include "taxcore/PeriodicSetup.h"

class NumericEntry;
class QPushButton;
class QRadioButton;

/// The setup panel of the period tax checks (frame "Setup"): the two UIF rates, the UIF monthly
/// limit, the skills levy rate and the travel allowance inclusion rate. It edits the window's
/// own copy of the standing choices as the user types; "O&K" (`cmdSetupOK`) tells the window,
/// which saves them and recalculates.
class PeriodicSetupPanel : public CheckPanel {
    Q_OBJECT
public:
    PeriodicSetupPanel(PeriodicSetup& setup, QWidget* parent);

    /// Shows the window's values. The inclusion rate selects "80%" only when it is exactly
    /// 0.8 and "20%" only when it is exactly 0.2; any other rate leaves the options as they are
    /// (the design choice "80%") while the window keeps calculating with the stored rate.
    void showValues();

    /// Puts the focus in the first field (employee UIF).
    void focusFirstField();

    /// The UIF limit as its field's text reads, kept within the field's limits.
    double uifLimitAsTyped() const;

signals:
    void confirmed();

private:
    NumericEntry* percentField(const char* name);

    PeriodicSetup& m_setup;
    NumericEntry* m_employeeUif = nullptr;
    NumericEntry* m_employerUif = nullptr;
    NumericEntry* m_uifLimit = nullptr;
    NumericEntry* m_skillLevy = nullptr;
    QRadioButton* m_rate80 = nullptr;
    QRadioButton* m_rate20 = nullptr;
    QPushButton* m_ok = nullptr;
};
