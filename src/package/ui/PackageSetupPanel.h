#pragma once

#include "kit/CheckPanel.h"
#include "taxcore/StandingChoices2023.h"

class NumericEntry;
class QPushButton;
class QRadioButton;

/// The setup panel of the four salary package windows (frame "Setup"): the employee's and the
/// employer's retirement fund percentages, the two UIF percentages, the UIF monthly limit, the
/// skills levy, the travel allowance inclusion rate and the company car options. It edits the
/// window's own copy of the standing choices as the user types; "O&K" (`cmdSetupOK`), the only
/// way out, tells the window, which saves them and recalculates.
///
/// In the gross-up windows the fund percentages may not add up to more than the allowable
/// 27.5 %: a change that takes them above it sets both to 0 at once, without a message.
class PackageSetupPanel : public CheckPanel {
    Q_OBJECT
public:
    struct Options {
        bool fundPercentageRule = false; ///< the gross-up windows' 27.5 rule
        /// "Travel allowance inclusion rate :", without the colon in the monthly gross-up.
        QString travelRateLabel = QStringLiteral("Travel allowance inclusion rate :");
    };

    PackageSetupPanel(StandingChoices2023& choices, const Options& options, QWidget* parent);

    /// Shows the window's values without changing them. A rate selects "80%" only when it is
    /// exactly 0.8 and "20%" only when it is exactly 0.2; any other rate leaves the design
    /// choice ("80%") shown while the window keeps calculating with the stored rate.
    void showValues();

    /// Puts the focus in the first field (employee fund percentage).
    void focusFirstField();

    /// Applies the 27.5 rule (gross-up windows only); the fields show the outcome.
    void applyFundRule();

    /// The UIF limit as its field's text reads, kept within the field's limits.
    double uifLimitAsTyped() const;

signals:
    void confirmed();

private:
    NumericEntry* numberField(const char* name, const char* settingsField);
    void fundPercentageChanged();
    QRadioButton* option(const QString& caption, const char* name);

    StandingChoices2023& m_choices;
    bool m_fundRule;
    NumericEntry* m_employeeFund = nullptr;
    NumericEntry* m_employerFund = nullptr;
    NumericEntry* m_employeeUif = nullptr;
    NumericEntry* m_employerUif = nullptr;
    NumericEntry* m_uifLimit = nullptr;
    NumericEntry* m_skillLevy = nullptr;
    QRadioButton* m_travel80 = nullptr;
    QRadioButton* m_travel20 = nullptr;
    QRadioButton* m_car80 = nullptr;
    QRadioButton* m_car20 = nullptr;
    QRadioButton* m_planYes = nullptr;
    QRadioButton* m_planNo = nullptr;
    QPushButton* m_ok = nullptr;
};
