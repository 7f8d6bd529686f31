#include "vehicle/ui/frmCarAll1.h"

#include "calcstate/SharedCalcState.h"
#include "common/DaySerial.h"
#include "controls/DateEntry.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/TextEntry.h"
#include "controls/WaitCursor.h"
#include "kit/RowGrid.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"
#include "taxcore/TaxYear2023.h"
#include "vehicle/CarAllowanceCalculation.h"
#include "vehicle/SinglePaymentCheck.h"
#include "vehicle/TravelDeductionPrint.h"
#include "vehicle/VehicleDateChecks.h"
#include "vehicle/ui/VehicleWindowParts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kCarNameLength = static_cast<int>(TravelAllowanceRecord::kLongestCarName);
constexpr int kFieldWidth = 110;

/// The record field each input silgEdit1 to silgEdit11 writes.
constexpr double TravelAllowanceRecord::*kInputFields[11] = {
    &TravelAllowanceRecord::vehicleValue,       &TravelAllowanceRecord::allowanceReceived,
    &TravelAllowanceRecord::closingKm,          &TravelAllowanceRecord::openingKm,
    &TravelAllowanceRecord::businessKmKept,     &TravelAllowanceRecord::fuelOil,
    &TravelAllowanceRecord::repairsMaintenance, &TravelAllowanceRecord::insuranceLicence,
    &TravelAllowanceRecord::otherExpenses,      &TravelAllowanceRecord::wearAndTear,
    &TravelAllowanceRecord::leasePayments};
/// The key the car allowance engine names each of those inputs by, in the same order.
constexpr const char* kInputKeys[11] = {"vehicleValue",       "allowanceReceived", "closingKm",
                                        "openingKm",          "businessKmKept",    "fuelOil",
                                        "repairsMaintenance", "insuranceLicence",  "otherExpenses",
                                        "wearAndTear",        "leasePayments"};

constexpr std::size_t kWearAndTear = 9;    // silgEdit10
constexpr std::size_t kLeasePayments = 10; // silgEdit11
constexpr std::size_t kPeriodDays = 11;    // silgEdit12

QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

frmCarAll1::frmCarAll1(CalculatorContext& context, QWidget* parent)
    : CalculatorWindow(context, {"frmCarAll1", "Travel Allowance", "Car Allowance"}, parent),
      m_record(context.state.travel), m_startDate(TaxYear2023::standard().firstDay),
      m_endDate(TaxYear2023::standard().lastDay) {
    setEnterCalculatesEverywhere();

    auto* columns = new QHBoxLayout;
    columns->addWidget(buildInputs(), 0, Qt::AlignTop);
    columns->addWidget(VehicleWindowParts::verticalRule(this));
    auto* right = new QVBoxLayout;
    m_includeFuel = new QCheckBox(QStringLiteral("Include Fuel Costs"), this);
    m_includeFuel->setObjectName(QStringLiteral("Check1"));
    m_includeMaintenance = new QCheckBox(QStringLiteral("Include Maintenance Costs"), this);
    m_includeMaintenance->setObjectName(QStringLiteral("Check2"));
    auto* checks = new QHBoxLayout;
    checks->addWidget(m_includeFuel);
    checks->addWidget(m_includeMaintenance);
    checks->addStretch(1);
    right->addLayout(checks);
    right->addSpacing(10);
    right->addWidget(buildDeemedResults());
    right->addWidget(buildActualResults());
    right->addStretch(1);
    columns->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addSpacing(8);
    layout->addWidget(buildButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    PrintFrameOptions options;
    options.nameBox = true;
    options.nameBoxObjectName = QStringLiteral("Text3");
    makePrintFrame(options, QStringLiteral("Frame1"));
    connect(printFrame(), &PrintFrame::printRequested, this, &frmCarAll1::print);

    connectInputs();
    // Tab goes down the inputs, then to the two cost options across the top of the results.
    addToRows({m_start, m_end, m_includeFuel, m_includeMaintenance});
    applyRowOrder();
    loadRecord();
    applyEnabling();
    applyVisibility();
    calculate();

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { rememberFocus(now); });
}

QWidget* frmCarAll1::buildInputs() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    RowGrid rows(*this, grid, kFieldWidth);

    // The car's description shows its limit and refuses, with a note, what would take it
    // past: nothing typed is cut off.
    m_carName = new TextEntry(kCarNameLength, panel);
    m_carName->setObjectName(QStringLiteral("Text1"));
    const int nameRow = rows.takeRow();
    grid->addWidget(plainLabel(QStringLiteral("Car :"), panel), nameRow, 0);
    grid->addWidget(m_carName, nameRow, 1, 1, 3);

    m_recordNotKept = new QRadioButton(QStringLiteral("&No"), panel);
    m_recordNotKept->setObjectName(QStringLiteral("Option3"));
    m_recordKept = new QRadioButton(QStringLiteral("&Yes"), panel);
    m_recordKept->setObjectName(QStringLiteral("Option4"));
    auto* group = new QButtonGroup(panel);
    group->addButton(m_recordNotKept);
    group->addButton(m_recordKept);
    auto* options = new QHBoxLayout;
    options->addWidget(m_recordNotKept);
    options->addWidget(m_recordKept);
    options->addStretch(1);
    const int recordRow = rows.takeRow();
    grid->addWidget(plainLabel(QStringLiteral("Accurate record kept"), panel), recordRow, 0);
    grid->addLayout(options, recordRow, 1, 1, 3);

    static const char* const kLabels[11] = {"Original value of vehicle ",
                                            "Allowance received        ",
                                            "Close km reading",
                                            "Open km reading",
                                            "Business km",
                                            "Fuel/Oil                        ",
                                            "Repairs/Miantenance     ",
                                            "Insurance/Licence         ",
                                            "Other expenses             ",
                                            "Wear and tear               ",
                                            "Lease payments             "};
    // Amounts in whole rand, the three kilometre readings without their "R"; Tab comes to
    // them after the car's name and record.
    addToRows({m_carName, m_recordNotKept, m_recordKept});
    for (std::size_t i = 0; i < 11; ++i) {
        CalculatorRow input = CalculatorRow::wholeRand(QString::fromLatin1(kLabels[i]),
                                                       QStringLiteral("silgEdit%1").arg(i + 1),
                                                       m_record.*kInputFields[i])
                                  .keyed(kInputKeys[i]);
        if (i >= 2 && i <= 4)
            input = std::move(input).withoutRand();
        if (i == kWearAndTear || i == kLeasePayments) {
            const bool wearAndTear = i == kWearAndTear;
            input.store = [this, i, wearAndTear](double v) {
                changeCostField(m_inputs[i], wearAndTear, v);
            };
        }
        m_inputs[i] = static_cast<NumericEntry*>(rows.add(input));
        const int at = rows.lastRow();
        QWidget* text = grid->itemAtPosition(at, 0)->widget();
        QLayoutItem* rand = grid->itemAtPosition(at, 1);
        QWidget* r = rand ? rand->widget() : nullptr;
        if (i == 4) {
            m_ifKept = plainLabel(QStringLiteral(" (if kept)"), panel);
            grid->addWidget(m_ifKept, at, 3);
        }
        if (i == 0)
            m_valueRow = {text, r};
        if (i >= 5)
            m_costRows.insert(m_costRows.end(), {text, r});
    }
    int row = rows.nextRow();
    m_inputs[kPeriodDays] =
        VehicleWindowParts::wholeNumberField(QStringLiteral("silgEdit12"), panel);

    m_start = VehicleWindowParts::dateField(QStringLiteral("dtCarAlStartDate"), panel);
    m_end = VehicleWindowParts::dateField(QStringLiteral("dtCarAlEndDate"), panel);
    QLabel* startLabel = plainLabel(QStringLiteral("Start Date"), panel);
    QLabel* endLabel = plainLabel(QStringLiteral("End Date"), panel);
    startLabel->setBuddy(m_start);
    endLabel->setBuddy(m_end);
    grid->addWidget(startLabel, row, 0);
    grid->addWidget(m_start, row++, 2);
    grid->addWidget(endLabel, row, 0);
    grid->addWidget(m_end, row++, 2);
    m_dateRows = {startLabel, endLabel};

    NumericEntry* days = m_inputs[kPeriodDays];
    days->setResultField(true);
    m_daysCover = VehicleWindowParts::wholeNumberField(QStringLiteral("silgEdit14"), panel);
    m_daysCover->setResultField(true);
    m_daysCover->setText(QString());
    m_periodLabel = plainLabel(QStringLiteral("Period (number of days)"), panel);
    grid->addWidget(m_periodLabel, row, 0);
    grid->addWidget(days, row, 2);
    grid->addWidget(m_daysCover, row++, 2);
    return panel;
}

QWidget* frmCarAll1::buildDeemedResults() {
    m_deemedPanel = new QWidget(this);
    m_deemedPanel->setObjectName(QStringLiteral("deemedResults"));
    auto* grid = new QGridLayout(m_deemedPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    QWidget* p = m_deemedPanel;

    RowGrid rows(*this, grid, kFieldWidth);
    static const char* const kDistances[3] = {"Business distance", "Private distance",
                                              "Total distance"};
    for (int i = 0; i < 3; ++i)
        m_deemedDistances[static_cast<std::size_t>(i)] = static_cast<NumericEntry*>(rows.add(
            CalculatorRow::result(kDistances[i], indexed("sidbEdit3", i), DisplayMask::TwoDecimals)
                .between({}, QStringLiteral("Kms."))));
    for (int i = 3; i < 5; ++i)
        m_deemedDistances[static_cast<std::size_t>(i)] = VehicleWindowParts::resultField(
            indexed("sidbEdit3", i), i == 3 ? DisplayMask::Whole : DisplayMask::TwoDecimals, p);
    m_formulaDays =
        VehicleWindowParts::resultField(indexed("silgEdit13", 4), DisplayMask::Whole, p);
    m_formulaYear =
        VehicleWindowParts::resultField(indexed("silgEdit13", 6), DisplayMask::Whole, p);
    grid->setRowMinimumHeight(rows.takeRow(), 8);
    int row = rows.nextRow();

    // The fixed rate as a formula: fixed cost over total distance, times days over 365.
    auto* formula = new QGridLayout;
    formula->setVerticalSpacing(1);
    formula->addWidget(m_deemedDistances[3], 0, 0);
    formula->addWidget(VehicleWindowParts::horizontalRule(QStringLiteral("Line2"), 1, p), 1, 0);
    formula->addWidget(m_deemedDistances[4], 2, 0);
    formula->addWidget(plainLabel(QStringLiteral("Kms."), p), 2, 1);
    formula->addWidget(plainLabel(QStringLiteral("X"), p), 1, 2, Qt::AlignCenter);
    formula->addWidget(m_formulaDays, 0, 3);
    formula->addWidget(plainLabel(QStringLiteral("days"), p), 0, 4);
    formula->addWidget(VehicleWindowParts::horizontalRule(QStringLiteral("Line2"), 1, p), 1, 3);
    formula->addWidget(m_formulaYear, 2, 3);
    formula->addWidget(plainLabel(QStringLiteral("days"), p), 2, 4);
    grid->addWidget(plainLabel(QStringLiteral("Fixed cost"), p), row, 0, Qt::AlignTop);
    grid->addWidget(plainLabel(QStringLiteral("R"), p), row, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addLayout(formula, rows.takeRow(), 2, 1, 3);
    grid->setRowMinimumHeight(rows.takeRow(), 8);

    static const char* const kRates[4] = {"Fixed cost", "Fuel costs", "Maintenance costs",
                                          "Total costs"};
    for (int i = 0; i < 4; ++i)
        m_deemedRates[static_cast<std::size_t>(i)] = static_cast<NumericEntry*>(rows.add(
            CalculatorRow::result(kRates[i], indexed("sidbEdit1", i),
                                  i == 3 ? DisplayMask::OneDecimal : DisplayMask::ThreeDecimals)
                .between({}, QStringLiteral("cents/km"))));
    // The claim's "R" stands in its label, across the "R" column.
    m_deemedRates[4] = static_cast<NumericEntry*>(
        rows.add(CalculatorRow::result({}, indexed("sidbEdit1", 4), DisplayMask::TwoDecimals)
                     .withoutRand()));
    grid->addWidget(plainLabel(QStringLiteral("Deduction claim          R"), p), rows.lastRow(), 0,
                    1, 2);
    grid->setColumnStretch(5, 1);
    return m_deemedPanel;
}

QWidget* frmCarAll1::buildActualResults() {
    m_actualPanel = new QWidget(this);
    m_actualPanel->setObjectName(QStringLiteral("actualResults"));
    auto* grid = new QGridLayout(m_actualPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);
    QWidget* p = m_actualPanel;
    static const char* const kLabels[7] = {"Business Km's",  "Private Km's",     "Total Km's",
                                           "Total costs",    "Less private use", "Travel expenses",
                                           "Deduction claim"};
    RowGrid rows(*this, grid, kFieldWidth);
    for (int i = 0; i < 7; ++i) {
        // Kilometres first, then amounts.
        CalculatorRow result =
            CalculatorRow::result(kLabels[i], indexed("sidbEdit2", i), DisplayMask::TwoDecimals);
        if (i < 3)
            result = std::move(result).withoutRand();
        m_actualResults[static_cast<std::size_t>(i)] = static_cast<NumericEntry*>(rows.add(result));
        // Sum lines under the totals.
        if (i == 2 || i == 4 || i == 6)
            grid->addWidget(
                VehicleWindowParts::horizontalRule(QStringLiteral("Line3"), i == 6 ? 3 : 1, p),
                rows.takeRow(), 2);
    }
    grid->setColumnStretch(3, 1);
    return m_actualPanel;
}

QWidget* frmCarAll1::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    // Takes the focus only while Escape puts a value back; otherwise it is not seen.
    m_escapeStop = new QLineEdit(panel);
    m_escapeStop->setObjectName(QStringLiteral("Text2"));
    m_escapeStop->setFrame(false);
    m_escapeStop->setReadOnly(true);
    m_escapeStop->setFocusPolicy(Qt::NoFocus);
    m_escapeStop->setFixedSize(2, 2);
    m_escapeStop->setStyleSheet(QStringLiteral("background: transparent;"));
    row->addWidget(m_escapeStop);
    row->addStretch(1);
    row->addLayout(makeCommandRow({Command::Ok, Command::Calculate, Command::Print}));
    row->addStretch(1);
    return panel;
}

void frmCarAll1::printCommand() {
    if (!calculate(true))
        return;
    presentPrintFrame();
}

void frmCarAll1::connectInputs() {
    connect(m_carName, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_record.carName = text.toStdString(); });
    connect(m_recordNotKept, &QRadioButton::clicked, this, [this] {
        m_record.recordKept = 0;
        applyVisibility();
        applyEnabling();
    });
    connect(m_recordKept, &QRadioButton::clicked, this, [this] {
        m_record.recordKept = 1;
        applyVisibility();
        applyEnabling();
    });
    connect(m_includeFuel, &QCheckBox::clicked, this, [this](bool ticked) {
        m_record.includeFuel = ticked ? 1 : 0;
        calculate();
    });
    connect(m_includeMaintenance, &QCheckBox::clicked, this, [this](bool ticked) {
        m_record.includeMaintenance = ticked ? 1 : 0;
        calculate();
    });

    for (std::size_t i = 0; i < 11; ++i) {
        NumericEntry* field = m_inputs[i];
        connect(field, &NumericEntry::rangeError, this, [this, field] {
            Messages::show(this, MessageIcon::Error, QStringLiteral("Incorrect Amount"),
                           QStringLiteral("Please enter a whole number of less than "
                                          "99 999 999 999."));
            field->setFocus();
        });
    }

    connect(m_start, &DateEntry::dateChanged, this, [this](int serial) { m_startDate = serial; });
    connect(m_end, &DateEntry::dateChanged, this, [this](int serial) { m_endDate = serial; });
    connect(m_start, &DateEntry::focusEntered, this, [this] { m_start->setLatest(m_endDate); });
    connect(m_end, &DateEntry::focusEntered, this, [this] { m_end->setEarliest(m_startDate); });
    connect(m_start, &DateEntry::invalidDate, this, &frmCarAll1::refuseStartDate);
    connect(m_start, &DateEntry::outOfRange, this, &frmCarAll1::refuseStartDate);
    connect(m_end, &DateEntry::invalidDate, this, &frmCarAll1::refuseEndDate);
    connect(m_end, &DateEntry::outOfRange, this, &frmCarAll1::refuseEndDate);

    m_fieldNumbers.insert(m_carName, 1);
    for (int i = 0; i < 12; ++i)
        m_fieldNumbers.insert(m_inputs[static_cast<std::size_t>(i)], i + 2);
    m_fieldNumbers.insert(m_start, 14);
    m_fieldNumbers.insert(m_end, 15);
}

void frmCarAll1::loadRecord() {
    const TaxYear2023& year = TaxYear2023::standard();
    m_startDate = year.firstDay;
    m_endDate = year.lastDay;
    // The fields take the record's values; nothing needs writing back.
    {
        const QSignalBlocker quiet(m_carName);
        m_carName->setText(QString::fromStdString(m_record.carName));
    }
    (m_record.recordKept == 1 ? m_recordKept : m_recordNotKept)->setChecked(true);
    m_includeFuel->setChecked(m_record.includeFuel != 0);
    m_includeMaintenance->setChecked(m_record.includeMaintenance != 0);
    for (std::size_t i = 0; i < 11; ++i) {
        const QSignalBlocker quiet(m_inputs[i]);
        m_inputs[i]->setValue(m_record.*kInputFields[i]);
    }
    {
        const QSignalBlocker quiet(m_inputs[kPeriodDays]);
        m_inputs[kPeriodDays]->setValue(m_record.periodDays);
    }
    m_start->setEarliest(year.firstDay);
    m_start->setLatest(m_endDate);
    m_end->setEarliest(m_startDate);
    m_end->setLatest(year.lastDay);
    m_start->setDate(m_startDate);
    m_end->setDate(m_endDate);
}

void frmCarAll1::applyEnabling() {
    const bool kept = m_record.recordKept == 1;
    for (std::size_t i = 0; i < 5; ++i)
        m_inputs[i]->setEnabled(true);
    for (QWidget* w : m_valueRow)
        if (w)
            w->setEnabled(true);
    for (std::size_t i = 5; i < 11; ++i)
        m_inputs[i]->setEnabled(kept);
    for (QWidget* w : m_costRows)
        if (w)
            w->setEnabled(kept);
    m_start->setEnabled(!kept);
    m_end->setEnabled(!kept);
    for (QWidget* w : m_dateRows)
        w->setEnabled(!kept);
    m_periodLabel->setEnabled(!kept);
    // Under the actual-cost method the day count is covered by an empty field.
    m_daysCover->setVisible(kept);
    m_inputs[kPeriodDays]->setVisible(!kept);
}

void frmCarAll1::applyVisibility() {
    const bool kept = m_record.recordKept == 1;
    m_deemedPanel->setVisible(!kept);
    m_actualPanel->setVisible(kept);
    m_ifKept->setVisible(!kept);
    fitToShownLayout();
}

bool frmCarAll1::calculate(bool tell) {
    WaitCursor hourglass;
    const CarAllowanceOutcome outcome = CalculateCarAllowance(
        m_record, m_startDate, m_endDate, TaxYear2023::standard(), startWorking());
    m_record = outcome.record;
    m_shown = outcome.shown;
    showResults(outcome.deemedSkipped);
    if (outcome.refusal) {
        clearResults();
        if (tell)
            showRefusal(*outcome.refusal);
        return false;
    }
    showWorking();
    return true;
}

void frmCarAll1::showResults(bool deemedSkipped) {
    const TravelAllowanceRecord& r = m_shown;
    auto show = [](NumericEntry* field, double value) {
        const QSignalBlocker quiet(field);
        field->setValue(value);
    };
    show(m_inputs[kPeriodDays], r.periodDays);
    if (r.recordKept == 1) {
        const double values[7] = {r.businessKm, r.privateKm,      r.totalKm,       r.totalCosts,
                                  r.privateUse, r.deductionClaim, r.deductionClaim};
        for (std::size_t i = 0; i < 7; ++i)
            show(m_actualResults[i], values[i]);
        return;
    }
    const double distances[5] = {r.businessKm, r.privateKm, r.totalKm, r.fixedCost, r.totalKm};
    for (std::size_t i = 0; i < 5; ++i)
        show(m_deemedDistances[i], distances[i]);
    show(m_formulaDays, deemedSkipped ? 0 : r.periodDays);
    show(m_formulaYear, deemedSkipped ? 0 : TaxYear2023::standard().daysPerYear);
    const double rates[5] = {r.fixedCostRate, r.fuelCostRate, r.maintenanceCostRate,
                             r.totalCostRate, r.deductionClaim};
    for (std::size_t i = 0; i < 5; ++i)
        show(m_deemedRates[i], rates[i]);
}

void frmCarAll1::changeCostField(NumericEntry* field, bool wearAndTear, double typed) {
    const CostFieldChange change = wearAndTear
                                       ? SinglePaymentCheck::changeWearAndTear(m_record, typed)
                                       : SinglePaymentCheck::changeLeasePayments(m_record, typed);
    m_record = change.record;
    if (!change.refusal)
        return;
    Messages::show(this, MessageIcon::Error, QString::fromStdString(change.refusal->title),
                   QString::fromStdString(change.refusal->text));
    {
        const QSignalBlocker quiet(field);
        field->setValue(0);
    }
    field->setFocus();
    field->selectAll();
}

void frmCarAll1::refuseStartDate() {
    // The text is the same for every refused start date: a date not set lies outside the range.
    const auto message = VehicleDateChecks::checkStartDate(DaySerial::kDateNotSet, m_endDate);
    refuseDate(m_start, message->title, message->text, TaxYear2023::standard().firstDay);
}

void frmCarAll1::refuseEndDate() {
    // The text names the start date as its field shows it.
    const auto message = VehicleDateChecks::checkEndDate(m_startDate, DaySerial::kDateNotSet);
    refuseDate(m_end, message->title, message->text, TaxYear2023::standard().lastDay);
}

void frmCarAll1::refuseDate(DateEntry* field, const std::string& title, const std::string& text,
                            int defaultDate) {
    Messages::show(this, MessageIcon::Error, QString::fromStdString(title),
                   QString::fromStdString(text));
    if (isVisible()) {
        field->setFocus();
        return;
    }
    // Still being set up: the window's date goes back to the year's.
    field->setDate(defaultDate);
}

void frmCarAll1::rememberFocus(QWidget* now) {
    if (!now || now == m_escapeStop || !isAncestorOf(now))
        return;
    m_focusNumber = m_fieldNumbers.value(now, 0);
    if (m_focusNumber == 1)
        m_focusText = m_carName->text();
    else if (m_focusNumber >= 2 && m_focusNumber <= 13)
        m_focusValue = m_inputs[static_cast<std::size_t>(m_focusNumber - 2)]->value();
    else if (m_focusNumber == 14)
        m_focusDate = m_startDate;
    else if (m_focusNumber == 15)
        m_focusDate = m_endDate;
}

void frmCarAll1::undoEdit() {
    const int number = m_focusNumber;
    if (number == 0 || number == 13)
        return;
    QWidget* field = m_fieldNumbers.key(number);
    // The value goes back through the field, so the record takes it as well.
    m_escapeStop->setFocus();
    if (number == 1)
        m_carName->setText(m_focusText);
    else if (number <= 12)
        m_inputs[static_cast<std::size_t>(number - 2)]->setValue(m_focusValue);
    else
        (number == 14 ? m_start : m_end)->setDate(m_focusDate);
    field->setFocus();
}

void frmCarAll1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        undoEdit();
        event->accept();
        return;
    }
    CalculatorWindow::keyPressEvent(event);
}

void frmCarAll1::closeEvent(QCloseEvent* event) {
    calculate();
    event->accept();
}

void frmCarAll1::print(short destination) {
    WaitCursor hourglass;
    // The printout carries the inputs as they stand with their own results.
    if (!calculate(true))
        return;
    m_context.reportRunner.setDestination(destination);
    printWithWorking(TravelDeductionPrint::job(m_shown, printFrame()->name().toStdString(),
                                               m_startDate, m_endDate));
}
