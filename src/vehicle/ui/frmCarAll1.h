#pragma once

#include "calcstate/CalculatorContext.h"
#include "kit/CalculatorWindow.h"
#include "vehicle/TravelAllowanceRecord.h"

#include <QHash>
#include <QString>

#include <array>
#include <vector>

class DateEntry;
class NumericEntry;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// "Travel Allowance": the claim against a car (travel) allowance, by the deemed cost per
/// kilometre when no record of costs was kept, or by the actual costs when one was. Every input
/// goes straight into the travel allowance record of the shared state, so a reopened window
/// shows the last inputs and results; only the period dates and the print name belong to the
/// window. Enter calculates wherever the focus is and moves to "&OK" (only a click, Space or
/// Alt+O presses it); Escape puts back the value the focused field held when it got the focus.
/// The window takes the size of the layout it shows (deemed or actual costs).
class frmCarAll1 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmCarAll1(CalculatorContext& context, QWidget* parent = nullptr);

    /// Works the claim out by the chosen method and shows it; inputs that are no figures of a
    /// claim show every result at 0 and, when `tell`, the message with the focus in the field.
    /// True when the claim was worked out.
    bool calculate(bool tell = false);

protected:
    void calculateCommand() override { calculate(true); }
    void printCommand() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildInputs();
    QWidget* buildDeemedResults();
    QWidget* buildActualResults();
    QWidget* buildButtons();
    void connectInputs();
    void loadRecord();
    void applyEnabling();
    void applyVisibility();
    void showResults(bool deemedSkipped);
    void changeCostField(NumericEntry* field, bool wearAndTear, double typed);
    void refuseStartDate();
    void refuseEndDate();
    void refuseDate(DateEntry* field, const std::string& title, const std::string& text,
                    int defaultDate);
    void rememberFocus(QWidget* now);
    void undoEdit();
    void print(short destination);

    TravelAllowanceRecord& m_record;
    /// The record as the window shows it (deemed results 0 when the deemed method could not
    /// run): what Print writes.
    TravelAllowanceRecord m_shown;
    int m_startDate;
    int m_endDate;

    QLineEdit* m_carName = nullptr;            // Text1
    QRadioButton* m_recordNotKept = nullptr;   // Option3
    QRadioButton* m_recordKept = nullptr;      // Option4
    QCheckBox* m_includeFuel = nullptr;        // Check1
    QCheckBox* m_includeMaintenance = nullptr; // Check2
    std::array<NumericEntry*, 12> m_inputs{};  // silgEdit1 to silgEdit12
    NumericEntry* m_daysCover = nullptr;       // silgEdit14
    DateEntry* m_start = nullptr;              // dtCarAlStartDate
    DateEntry* m_end = nullptr;                // dtCarAlEndDate
    QLabel* m_ifKept = nullptr;
    QLabel* m_periodLabel = nullptr;
    std::vector<QWidget*> m_valueRow; // "Original value of vehicle " and its "R"
    std::vector<QWidget*> m_costRows; // the six cost labels and their "R" labels
    std::vector<QWidget*> m_dateRows; // the date labels

    QWidget* m_deemedPanel = nullptr;
    QWidget* m_actualPanel = nullptr;
    std::array<NumericEntry*, 5> m_deemedDistances{}; // sidbEdit3(0) to (4)
    NumericEntry* m_formulaDays = nullptr;            // silgEdit13(4)
    NumericEntry* m_formulaYear = nullptr;            // silgEdit13(6)
    std::array<NumericEntry*, 5> m_deemedRates{};     // sidbEdit1(0) to (4)
    std::array<NumericEntry*, 7> m_actualResults{};   // sidbEdit2(0) to (6)

    QLineEdit* m_escapeStop = nullptr; // Text2

    /// Escape: the fields by their number (1 Text1, 2-12 silgEdit1-11, 13 silgEdit12, 14 and 15
    /// the dates), the number of the one that has the focus (0: none) and its value then.
    QHash<QWidget*, int> m_fieldNumbers;
    int m_focusNumber = 0;
    QString m_focusText;
    double m_focusValue = 0;
    int m_focusDate = 0;
};
