#pragma once

#include "calcstate/CalculatorContext.h"
#include "common/DisplayMask.h"
#include "kit/CalculatorWindow.h"
#include "kit/FollowingRows.h"
#include "vehicle/CompanyCarPass.h"
#include "vehicle/CompanyCarRegister.h"

#include <QString>

#include <initializer_list>
#include <vector>

class DateEntry;
class NumericEntry;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

/// "Full use of Company Car": the taxable value of the full use of one or more company cars,
/// the fuel and expenses the employee bore, the adjustment to taxable income against the code
/// 3802 amounts on the certificates, SARS's claim, and each car's payroll amounts. The cars are
/// kept in the register of the shared state, one on screen at a time, paged with Back and
/// Forward; every field writes into the car on screen.
class frmCompCar : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmCompCar(CalculatorContext& context, QWidget* parent = nullptr);

    /// The Calculate button: one car takes the certificates' total as its own, then two passes.
    void calculate();

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Activating the window makes "&Ok" usable again.
    void activated() override;

private:
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn();
    QWidget* buildTotals();
    QWidget* buildButtons();
    /// A number field of the window by its name.
    NumericEntry* number(const char* objectName) const;
    /// A result field made by hand, declared to be emptied with the car's other results.
    NumericEntry* resultField(const QString& objectName, DisplayMask mask, const double& source);
    void connectDates();
    void collectControls();

    CompanyCarRecord& currentCar();
    /// Runs the pass over the register and shows the current car's results.
    void runPass();
    void takePass(CompanyCarPass pass);
    void showResults(const CompanyCarPass& pass);
    void clearResults();
    /// Puts the current car into the fields without their change events writing back.
    void showCar();
    void setCaption();

    void open();
    /// Gives the focus to the first row the clerk may type in, or to "&Add" while there is no car.
    void focusFirstEnabled();
    void add();
    void deleteCar();
    void move(bool forward);
    void registrationTyped(const QString& text);
    void sarsTableClicked(bool ticked);
    void autoSplitClicked(bool ticked);

    /// Every control of the window enabled, Back and Forward only with two cars or more.
    void enableAll();
    /// The labels and fields, and the buttons, enabled or not.
    void enableEverything(bool fields, bool buttons);
    /// Only the named controls (and nothing else of the window) enabled.
    void enableOnly(std::initializer_list<QWidget*> controls);
    /// The window as designed: labels, text fields and check boxes disabled, buttons enabled.
    void enableAsDesigned();
    void enableAfterRegistration();
    void enableBackAndForward();

    void print(short destination);

    CompanyCarRegister& m_cars;
    /// The per-car results of the window's last pass, from which the print takes the code 3802
    /// and payroll amounts.
    std::vector<CompanyCarResult> m_lastResults;
    /// What the result fields show: the car on screen, its results, its days and private
    /// distance.
    CompanyCarRecord m_shownCar;
    CompanyCarResult m_shown;
    double m_days = 0;
    double m_privateDistance = 0;
    /// An end date was refused and its field not yet left: closing is refused.
    bool m_dateError = false;

    /// The rows that write into the car on screen.
    FollowingRows<CompanyCarRecord> m_car;
    QLineEdit* m_registration = nullptr;
    QLabel* m_registrationLabel = nullptr;
    QCheckBox* m_sarsTable = nullptr;
    QCheckBox* m_autoSplit = nullptr;
    DateEntry* m_start = nullptr;
    DateEntry* m_end = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_print = nullptr;
    std::vector<QWidget*> m_labels;
    std::vector<QWidget*> m_entries; // text, number and date fields, check boxes
    std::vector<QPushButton*> m_buttons;
};
