#include "vehicle/ui/frmCompCar.h"

#include "calcstate/SharedCalcState.h"
#include "common/DaySerial.h"
#include "common/FieldLimits.h"
#include "controls/DateEntry.h"
#include "controls/DefaultButton.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/TextEntry.h"
#include "controls/WaitCursor.h"
#include "controls/YearEntry.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"
#include "taxcore/TaxYear2023.h"
#include "vehicle/CompanyCarCalculation.h"
#include "vehicle/CompanyCarPrint.h"
#include "vehicle/CompanyCarRegisterOps.h"
#include "vehicle/VehicleDateChecks.h"
#include "vehicle/ui/VehicleWindowParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kRegistrationLength = static_cast<int>(CompanyCarRecord::kLongestRegistration);
constexpr int kDescriptionLength = static_cast<int>(CompanyCarRecord::kLongestDescription);

/// The result fields of the car on screen, in the order the pass fills them.
const char* const kResultFields[] = {"numCCMonths",         "numPrivateDistance",
                                     "numTrueInclusion",    "numTrueInclusion_1",
                                     "numFuelComponent",    "numFuelClaim",
                                     "numTotAddExpense",    "numFuelExp",
                                     "numAdjustTaxableInc", "numAdjustTaxableIncSARS",
                                     "numIRP53802",         "numMonFB80",
                                     "numMonFB20",          "numFortFB80",
                                     "numFortFB20",         "numWeekFB80",
                                     "numWeekFB20"};

} // namespace

frmCompCar::frmCompCar(CalculatorContext& context, QWidget* parent)
    : CalculatorWindow(context, {"frmCompCar", "Full use of Company Car", "Company car"}, parent,
                       Activation::Resolves),
      m_cars(context.state.companyCars) {

    auto* columns = new QHBoxLayout;
    columns->addWidget(buildLeftColumn(), 0, Qt::AlignTop);
    columns->addWidget(VehicleWindowParts::verticalRule(this));
    columns->addWidget(buildRightColumn(), 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buildTotals());
    layout->addWidget(buildButtons());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The printout names the employee whose cars it lists, as every printout names its person.
    PrintFrameOptions printOptions;
    printOptions.nameBox = true;
    makePrintFrame(printOptions, QStringLiteral("Frame1"));
    connect(printFrame(), &PrintFrame::printRequested, this, &frmCompCar::print);

    connectDates();
    collectControls();
    declareRows();
    open();

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Leaving the end date field for another control of the window clears the mark; the
        // message box that refused the date does not count.
        if (old == m_end && now && now != m_end && isAncestorOf(now))
            m_dateError = false;
    });
}

NumericEntry* frmCompCar::inputField(const QString& objectName, double CompanyCarRecord::*target) {
    NumericEntry* field = VehicleWindowParts::wholeNumberField(objectName, this);
    m_numbers.insert(objectName, field);
    if (target) {
        m_inputTargets.insert(field, target);
        connect(field, &NumericEntry::valueChanged, this,
                [this, target](double value) { currentCar().*target = value; });
    }
    connect(field, &NumericEntry::rangeError, this, [this, field] {
        Messages::show(this, MessageIcon::Error, QStringLiteral("Incorrect Amount"),
                       QStringLiteral("Please enter a whole number of less than 99 999 999 999."));
        field->setFocus();
    });
    return field;
}

NumericEntry* frmCompCar::resultField(const QString& objectName) {
    NumericEntry* field = VehicleWindowParts::resultField(
        objectName,
        objectName == QLatin1String("numCCMonths") ? DisplayMask::Whole : DisplayMask::TwoDecimals,
        this);
    m_numbers.insert(objectName, field);
    return field;
}

QLineEdit* frmCompCar::textField(const QString& objectName, int length,
                                 std::string CompanyCarRecord::*target) {
    // Each field shows its limit and refuses, with a note, what would take it past: nothing
    // typed is cut off. The year of manufacture takes a year, up to the year in which the tax
    // year ends.
    QLineEdit* field = nullptr;
    if (target == &CompanyCarRecord::YearOfManfact)
        field = new YearEntry(FieldLimits::kEarliestYearOfManufacture,
                              DaySerial::toYmd(TaxYear2023::standard().lastDay).year, this);
    else
        field = new TextEntry(length, this);
    field->setObjectName(objectName);
    field->setFixedWidth(180);
    m_textTargets.insert(field, target);
    connect(field, &QLineEdit::textChanged, this,
            [this, target](const QString& text) { currentCar().*target = text.toStdString(); });
    return field;
}

QCheckBox* frmCompCar::flagBox(const QString& objectName, const QString& text,
                               short CompanyCarRecord::*target) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(objectName);
    if (target) {
        m_flagTargets.insert(box, target);
        connect(box, &QCheckBox::clicked, this,
                [this, target](bool ticked) { currentCar().*target = ticked ? 1 : 0; });
    }
    return box;
}

QWidget* frmCompCar::buildLeftColumn() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    int row = 0;
    auto addRow = [&](const QString& text, QWidget* field, QWidget* beside = nullptr,
                      int span = 1) {
        QLabel* l = plainLabel(text, this);
        if (field)
            l->setBuddy(field);
        grid->addWidget(l, row, 0);
        if (field)
            grid->addWidget(field, row, 1, 1, span);
        if (beside)
            grid->addWidget(beside, row, 2, 1, 2);
        ++row;
        return l;
    };

    m_registration = textField(QStringLiteral("txtCCRegNumber"), kRegistrationLength,
                               &CompanyCarRecord::CCRegNumber);
    m_registration->setFixedWidth(110);
    m_registrationLabel = addRow(QStringLiteral("Vehicle registration number"), m_registration);
    connect(m_registration, &QLineEdit::textEdited, this, &frmCompCar::registrationTyped);
    grid->addWidget(flagBox(QStringLiteral("chkBussMilage"),
                            QStringLiteral("Did you keep a log book detailing business mileage?"),
                            &CompanyCarRecord::BussMilage),
                    row++, 0, 1, 4);
    addRow(QStringLiteral("Car Make"),
           textField(QStringLiteral("txtCCMake"), kDescriptionLength, &CompanyCarRecord::CCMake),
           nullptr, 3);
    addRow(QStringLiteral("Car Model"),
           textField(QStringLiteral("txtCCModel"), kDescriptionLength, &CompanyCarRecord::CCModel),
           nullptr, 3);
    addRow(QStringLiteral("Year of manufacture"),
           textField(QStringLiteral("txtYearOfManfact"), kDescriptionLength,
                     &CompanyCarRecord::YearOfManfact),
           nullptr, 3);
    addRow(QStringLiteral("Price of vehicle (incl VAT)"),
           inputField(QStringLiteral("numCCPrice"), &CompanyCarRecord::CCPrice),
           flagBox(QStringLiteral("chkMaintIncluded"), QStringLiteral("Maint. plan included?   "),
                   &CompanyCarRecord::MaintIncluded));

    m_start = VehicleWindowParts::dateField(QStringLiteral("dtCCStartDate"), this);
    m_end = VehicleWindowParts::dateField(QStringLiteral("dtCCEndDate"), this);
    auto* period = new QHBoxLayout;
    QLabel* endLabel = plainLabel(QStringLiteral("End date"), this);
    endLabel->setBuddy(m_end);
    QLabel* daysLabel = plainLabel(QStringLiteral("No of days "), this);
    NumericEntry* days = resultField(QStringLiteral("numCCMonths"));
    days->setFixedWidth(50);
    period->addWidget(m_start);
    period->addSpacing(8);
    period->addWidget(endLabel);
    period->addWidget(m_end);
    period->addSpacing(8);
    period->addWidget(daysLabel);
    period->addWidget(days);
    period->addStretch(1);
    QLabel* startLabel = plainLabel(QStringLiteral("Start date "), this);
    startLabel->setBuddy(m_start);
    grid->addWidget(startLabel, row, 0);
    grid->addLayout(period, row++, 1, 1, 3);

    const std::pair<const char*, double CompanyCarRecord::*> distances[] = {
        {"End mileage", &CompanyCarRecord::EndMileage},
        {"Start mileage", &CompanyCarRecord::StartMileage},
        {"Total distance", &CompanyCarRecord::TotalDistance},
        {"Business distance", &CompanyCarRecord::BusDistance}};
    const char* const names[] = {"numEndMileage", "numStartMileage", "numTotalDistance",
                                 "numBusDistance"};
    for (std::size_t i = 0; i < 4; ++i)
        addRow(QString::fromLatin1(distances[i].first),
               inputField(QString::fromLatin1(names[i]), distances[i].second),
               plainLabel(QStringLiteral("kms"), this));
    addRow(QStringLiteral("Private distance"), resultField(QStringLiteral("numPrivateDistance")),
           plainLabel(QStringLiteral("kms"), this));
    addRow(QStringLiteral("True inclusion amount"), resultField(QStringLiteral("numTrueInclusion")),
           plainLabel(QStringLiteral("(adjusted for private mileage)"), this));
    grid->setRowMinimumHeight(row++, 8);
    addRow(QStringLiteral("Total code 3802 f/benefits on IRP5's"),
           inputField(QStringLiteral("numActual3802"), nullptr));
    connect(m_numbers.value(QStringLiteral("numActual3802")), &NumericEntry::valueChanged, this,
            [this](double value) { m_cars.Actual3802 = value; });
    m_autoSplit = flagBox(QStringLiteral("chkAutoCalc3802"),
                          QStringLiteral("Auto-calculate f/benefit splits"), nullptr);
    connect(m_autoSplit, &QCheckBox::clicked, this, &frmCompCar::autoSplitClicked);
    addRow(QStringLiteral("Code 3802 f/benefit for this car"),
           inputField(QStringLiteral("numFB3802ThisCar"), &CompanyCarRecord::FB3802ThisCar),
           m_autoSplit);
    addRow(QStringLiteral("True inclusion amount"),
           resultField(QStringLiteral("numTrueInclusion_1")));
    addRow(QStringLiteral("Less fuel && expenses"), resultField(QStringLiteral("numFuelExp")));
    auto* sars = new QHBoxLayout;
    sars->addWidget(
        plainLabel(QStringLiteral("(SARS's claim awarded against taxable income)"), this));
    sars->addWidget(resultField(QStringLiteral("numAdjustTaxableIncSARS")));
    grid->addWidget(plainLabel(QStringLiteral("Adjustment to taxable income"), this), row, 0);
    grid->addWidget(resultField(QStringLiteral("numAdjustTaxableInc")), row, 1);
    grid->addLayout(sars, row++, 2, 1, 2);
    grid->setColumnStretch(3, 1);
    return panel;
}

QWidget* frmCompCar::buildRightColumn() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    int row = 0;
    auto heading = [&](const QString& text) {
        QLabel* l = plainLabel(text, this);
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        grid->addWidget(l, row++, 0, 1, 3);
    };
    auto addRow = [&](const QString& text, QWidget* field, QWidget* second = nullptr) {
        QLabel* l = plainLabel(text, this);
        l->setBuddy(field);
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
        if (second)
            grid->addWidget(second, row, 2);
        ++row;
    };

    heading(QStringLiteral("Fuel expenses paid by employee"));
    addRow(
        QStringLiteral("Actual fuel expenses paid by the employee"),
        inputField(QStringLiteral("numActualExpEmployee"), &CompanyCarRecord::ActualExpEmployee));
    m_sarsTable = flagBox(QStringLiteral("chkSARSTable"),
                          QStringLiteral("Or use SARS's cents/km fuel table? "), nullptr);
    connect(m_sarsTable, &QCheckBox::clicked, this, &frmCompCar::sarsTableClicked);
    grid->addWidget(m_sarsTable, row++, 0, 1, 3);
    addRow(QStringLiteral("Fuel component"), resultField(QStringLiteral("numFuelComponent")));
    addRow(
        QStringLiteral("Fuel expenses reimbursement by employer"),
        inputField(QStringLiteral("numFuelReimbEmployer"), &CompanyCarRecord::FuelReimbEmployer));
    addRow(QStringLiteral("Fuel claim (adjusted for mileage)"),
           resultField(QStringLiteral("numFuelClaim")));
    grid->setRowMinimumHeight(row++, 8);
    heading(QStringLiteral("Additional expenses paid by taxpayer"));
    addRow(QStringLiteral("Employee paid ALL insurance costs"),
           inputField(QStringLiteral("numEmpPaidInsurance"), &CompanyCarRecord::EmpPaidInsurance));
    addRow(QStringLiteral("Employee paid ALL licensing fees"),
           inputField(QStringLiteral("numEmpPaidLicence"), &CompanyCarRecord::EmpPaidLicence));
    addRow(
        QStringLiteral("Employee paid ALL maintenance costs"),
        inputField(QStringLiteral("numEmpPaidMaintenance"), &CompanyCarRecord::EmpPaidMaintenance));
    addRow(QStringLiteral("Total additional expenses (adjusted for mileage)"),
           resultField(QStringLiteral("numTotAddExpense")));
    grid->setRowMinimumHeight(row++, 8);
    addRow(QStringLiteral("IRP5 code 3802 amount for this car"),
           resultField(QStringLiteral("numIRP53802")));
    grid->addWidget(plainLabel(QStringLiteral("80%"), this), row, 1, Qt::AlignCenter);
    grid->addWidget(plainLabel(QStringLiteral("20%"), this), row++, 2, Qt::AlignCenter);
    addRow(QStringLiteral("Monthly f/benefit amount for this car"),
           resultField(QStringLiteral("numMonFB80")), resultField(QStringLiteral("numMonFB20")));
    addRow(QStringLiteral("Fortnightly f/benefit amount for this car "),
           resultField(QStringLiteral("numFortFB80")), resultField(QStringLiteral("numFortFB20")));
    addRow(QStringLiteral("Weekly f/benefit amount for this car"),
           resultField(QStringLiteral("numWeekFB80")), resultField(QStringLiteral("numWeekFB20")));
    return panel;
}

QWidget* frmCompCar::buildTotals() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraTotals"));
    auto* row = new QHBoxLayout(frame);
    row->addWidget(plainLabel(QStringLiteral("Total Adjustment to taxable income"), this));
    row->addWidget(resultField(QStringLiteral("numTotAdjustTaxableInc")));
    row->addSpacing(16);
    row->addWidget(
        plainLabel(QStringLiteral("(SARS's claim awarded against taxable income)"), this));
    row->addWidget(resultField(QStringLiteral("numTotAdjustTaxableIncSARS")));
    row->addStretch(1);
    return frame;
}

QWidget* frmCompCar::buildButtons() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto makeButton = [&](const char* text, const char* name) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        row->addWidget(b);
        m_buttons.push_back(b);
        return b;
    };
    row->addStretch(1);
    m_ok = makeButton("&Ok", "cmdOk");
    m_back = makeButton("&Back", "cmdBack");
    m_add = makeButton("&Add", "cmdAdd");
    m_delete = makeButton("&Delete", "cmdDelete");
    m_forward = makeButton("&Forward", "cmdForward");
    m_calculate = makeButton("&Calculate", "cmdCalculate");
    m_print = makeButton("&Print", "cmdPrint");
    // Not one of the register's buttons: the working can be opened in every state.
    row->addWidget(workingButton());
    row->addStretch(1);
    DefaultButton::install(this, m_calculate);

    connect(m_ok, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    connect(m_back, &QPushButton::clicked, this, [this] { move(false); });
    connect(m_forward, &QPushButton::clicked, this, [this] { move(true); });
    connect(m_add, &QPushButton::clicked, this, &frmCompCar::add);
    connect(m_delete, &QPushButton::clicked, this, &frmCompCar::deleteCar);
    connect(m_calculate, &QPushButton::clicked, this, &frmCompCar::calculate);
    connect(m_print, &QPushButton::clicked, this, [this] {
        calculate();
        presentPrintFrame();
    });
    return panel;
}

void frmCompCar::connectDates() {
    const TaxYear2023& year = TaxYear2023::standard();
    m_start->setEarliest(year.firstDay);
    m_end->setLatest(year.lastDay);
    connect(m_start, &DateEntry::dateChanged, this,
            [this](int serial) { currentCar().CCStartDate = serial; });
    connect(m_end, &DateEntry::dateChanged, this,
            [this](int serial) { currentCar().CCEndDate = serial; });
    connect(m_start, &DateEntry::focusEntered, this,
            [this] { m_start->setLatest(currentCar().CCEndDate); });
    connect(m_end, &DateEntry::focusEntered, this,
            [this] { m_end->setEarliest(currentCar().CCStartDate); });
    connect(m_start, &DateEntry::invalidDate, this, [this] { refuseDate(false); });
    connect(m_start, &DateEntry::outOfRange, this, [this] { refuseDate(false); });
    connect(m_end, &DateEntry::invalidDate, this, [this] { refuseDate(true); });
    connect(m_end, &DateEntry::outOfRange, this, [this] { refuseDate(true); });
}

void frmCompCar::declareRows() {
    // Down the left column, each row from left to right (the price before its maintenance
    // plan box), then down the right column.
    static const char* const kRows[] = {
        "txtCCRegNumber",       "chkBussMilage",        "txtCCMake",
        "txtCCModel",           "txtYearOfManfact",     "numCCPrice",
        "chkMaintIncluded",     "dtCCStartDate",        "dtCCEndDate",
        "numEndMileage",        "numStartMileage",      "numTotalDistance",
        "numBusDistance",       "numActual3802",        "numFB3802ThisCar",
        "chkAutoCalc3802",      "numActualExpEmployee", "chkSARSTable",
        "numFuelReimbEmployer", "numEmpPaidInsurance",  "numEmpPaidLicence",
        "numEmpPaidMaintenance"};
    for (const char* name : kRows)
        addToRows({findChild<QWidget*>(QString::fromLatin1(name))});
    applyRowOrder(QList<QWidget*>(m_buttons.begin(), m_buttons.end()));
}

void frmCompCar::collectControls() {
    for (QLabel* l : findChildren<QLabel*>())
        if (!printFrame()->isAncestorOf(l))
            m_labels.push_back(l);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!printFrame()->isAncestorOf(e))
            m_entries.push_back(e);
    for (QCheckBox* c : findChildren<QCheckBox*>())
        if (!printFrame()->isAncestorOf(c))
            m_entries.push_back(c);
}

CompanyCarRecord& frmCompCar::currentCar() {
    return m_cars.records[static_cast<std::size_t>(m_cars.currentCar)];
}

void frmCompCar::runPass() {
    takePass(CompanyCarCalculation::CompCarCalc(m_cars, TaxYear2023::standard(), startWorking()));
    showWorking();
}

void frmCompCar::takePass(CompanyCarPass pass) {
    m_cars = pass.cars;
    m_lastResults = pass.results;
    showResults(pass);
}

void frmCompCar::showResults(const CompanyCarPass& pass) {
    auto show = [this](const char* name, double value) {
        NumericEntry* field = m_numbers.value(QString::fromLatin1(name));
        const QSignalBlocker quiet(field);
        field->setValue(value);
    };
    show("numTotAdjustTaxableInc", pass.totalAdjustment);
    show("numTotAdjustTaxableIncSARS", pass.totalSarsClaim);
    const int current = m_cars.currentCar;
    if (current < 1 || current > m_cars.carCount || pass.currentCarBlank) {
        clearResults();
        return;
    }
    const CompanyCarRecord& car = currentCar();
    const CompanyCarResult& r = pass.results[static_cast<std::size_t>(current - 1)];
    const double values[] = {static_cast<double>(r.CCMonths),
                             car.TotalDistance - car.BusDistance,
                             r.TrueInclusion,
                             r.TrueInclusion,
                             car.FuelComponent,
                             r.Arr_FuelClaim,
                             r.TotAddExpense,
                             r.FuelExp,
                             car.AdjustTaxableInc,
                             r.SARSDeductionClaim,
                             r.IRP53802,
                             r.MonFB80,
                             r.MonFB20,
                             r.FortFB80,
                             r.FortFB20,
                             r.WeekFB80,
                             r.WeekFB20};
    std::size_t i = 0;
    for (const char* name : kResultFields)
        show(name, values[i++]);
    show("numTotalDistance", car.TotalDistance);
    show("numFB3802ThisCar", car.FB3802ThisCar);
}

void frmCompCar::clearResults() {
    CalculatorWindow::clearResults();
    for (const char* name : kResultFields) {
        NumericEntry* field = m_numbers.value(QString::fromLatin1(name));
        const QSignalBlocker quiet(field);
        field->setValue(0);
    }
    if (m_cars.currentCar < 1)
        return;
    // A car without a distance and a price shows 0 in its distances and split as well.
    for (const char* name : {"numTotalDistance", "numBusDistance", "numFB3802ThisCar"}) {
        NumericEntry* field = m_numbers.value(QString::fromLatin1(name));
        const QSignalBlocker quiet(field);
        field->setValue(0);
    }
}

void frmCompCar::showCar() {
    CompanyCarRecord& car = currentCar();
    for (auto it = m_textTargets.cbegin(); it != m_textTargets.cend(); ++it) {
        const QSignalBlocker quiet(it.key());
        it.key()->setText(QString::fromStdString(car.*(it.value())));
    }
    for (auto it = m_flagTargets.cbegin(); it != m_flagTargets.cend(); ++it) {
        const QSignalBlocker quiet(it.key());
        it.key()->setChecked(car.*(it.value()) == 1);
    }
    // The fuel table and the fuel paid exclude each other.
    if (car.SARSTable == 1)
        car.ActualExpEmployee = 0;
    else
        car.FuelComponent = 0;
    {
        const QSignalBlocker quiet(m_sarsTable);
        m_sarsTable->setChecked(car.SARSTable == 1);
    }
    for (auto it = m_inputTargets.cbegin(); it != m_inputTargets.cend(); ++it) {
        const QSignalBlocker quiet(it.key());
        it.key()->setValue(car.*(it.value()));
    }
    for (auto [name, value] : {std::pair{"numActual3802", m_cars.Actual3802},
                               std::pair{"numFuelComponent", car.FuelComponent},
                               std::pair{"numAdjustTaxableInc", car.AdjustTaxableInc}}) {
        NumericEntry* field = m_numbers.value(QString::fromLatin1(name));
        const QSignalBlocker quiet(field);
        field->setValue(value);
    }
    {
        const QSignalBlocker quietStart(m_start);
        const QSignalBlocker quietEnd(m_end);
        m_start->setDate(car.CCStartDate);
        m_end->setDate(car.CCEndDate);
    }
    // The split box shows the register's switch, from two cars on.
    const QSignalBlocker quiet(m_autoSplit);
    m_autoSplit->setChecked(m_cars.autoSplit == 1);
    m_autoSplit->setVisible(m_cars.carCount >= 2);
}

void frmCompCar::setCaption() {
    setWindowTitle(QString::fromStdString(CompanyCarRegisterOps::caption(m_cars)));
}

void frmCompCar::open() {
    WaitCursor hourglass;
    m_ok->setEnabled(true);
    const bool noCars = m_cars.carCount < 1;
    takePass(CompanyCarRegisterOps::Open(m_cars));
    showCar();
    if (noCars) {
        enableAsDesigned();
    } else if (CompanyCarRegisterOps::isComplete(currentCar())) {
        enableAll();
    } else {
        enableAsDesigned();
        m_registrationLabel->setEnabled(true);
        m_registration->setEnabled(true);
        enableBackAndForward();
    }
    m_numbers.value(QStringLiteral("numFB3802ThisCar"))
        ->setEnabled(m_registration->isEnabled() && m_cars.autoSplit == 0 && !noCars);
    m_calculate->setEnabled(true);
    setCaption();
    focusFirstEnabled();
}

void frmCompCar::focusFirstEnabled() {
    // The first field a car lets the clerk type in; without a car, "&Add" that makes one.
    for (QWidget* control : rowControls()) {
        if (control->isEnabled() && !control->isHidden() &&
            (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus();
            return;
        }
    }
    m_add->setFocus();
}

void frmCompCar::calculate() {
    WaitCursor hourglass;
    takePass(CompanyCarCalculation::CalculateCompanyCars(m_cars, TaxYear2023::standard(),
                                                         startWorking()));
    showWorking();
}

void frmCompCar::add() {
    WaitCursor hourglass;
    std::optional<CompanyCarPass> pass = CompanyCarRegisterOps::Add(m_cars);
    if (!pass)
        return;
    takePass(std::move(*pass));
    clearWorking(); // the register changed: the last working no longer explains it
    showCar();
    setCaption();
    enableOnly({m_registrationLabel, m_registration, m_ok, m_add, m_delete});
    m_registration->setFocus();
}

void frmCompCar::deleteCar() {
    WaitCursor hourglass;
    std::optional<CompanyCarPass> pass = CompanyCarRegisterOps::Delete(m_cars);
    if (!pass)
        return;
    takePass(std::move(*pass));
    clearWorking(); // the register changed: the last working no longer explains it
    showCar();
    setCaption();
    if (m_cars.carCount >= 1)
        enableAfterRegistration();
    else
        enableOnly({m_add, m_ok, m_calculate, m_print});
    enableBackAndForward();
}

void frmCompCar::move(bool forward) {
    if (m_cars.carCount < 1)
        return;
    WaitCursor hourglass;
    takePass(forward ? CompanyCarRegisterOps::Forward(m_cars)
                     : CompanyCarRegisterOps::Back(m_cars));
    showCar();
    if (CompanyCarRegisterOps::isComplete(currentCar()))
        enableAll();
    else if (m_cars.carCount >= 2)
        enableOnly({m_back, m_forward, m_ok, m_add, m_delete});
    else
        enableOnly({m_ok, m_add});
    setCaption();
}

void frmCompCar::registrationTyped(const QString& text) {
    // The edit signal may come before the change event has written the number.
    currentCar().CCRegNumber = text.toStdString();
    enableAfterRegistration();
}

void frmCompCar::enableAfterRegistration() {
    if (CompanyCarRegisterOps::isComplete(currentCar())) {
        enableAll();
        return;
    }
    if (m_cars.carCount <= 1)
        enableOnly({m_registrationLabel, m_registration, m_ok, m_add});
    else
        enableOnly({m_registrationLabel, m_registration, m_delete});
    m_registration->setFocus();
}

void frmCompCar::sarsTableClicked(bool ticked) {
    currentCar().SARSTable = ticked ? 1 : 0;
    // Putting 0 into the field writes it into the car through the change event.
    m_numbers
        .value(ticked ? QStringLiteral("numActualExpEmployee") : QStringLiteral("numFuelComponent"))
        ->setValue(0);
    if (!ticked)
        currentCar().FuelComponent = 0;
}

void frmCompCar::autoSplitClicked(bool ticked) {
    m_cars.autoSplit = ticked ? 1 : 0;
    m_numbers.value(QStringLiteral("numFB3802ThisCar"))->setEnabled(!ticked);
}

void frmCompCar::enableAll() {
    for (QWidget* w : m_labels)
        w->setEnabled(true);
    for (QWidget* w : m_entries)
        w->setEnabled(true);
    for (QPushButton* b : m_buttons)
        b->setEnabled(true);
    enableBackAndForward();
    m_numbers.value(QStringLiteral("numFB3802ThisCar"))->setEnabled(m_cars.autoSplit == 0);
}

void frmCompCar::enableOnly(std::initializer_list<QWidget*> controls) {
    for (QWidget* w : m_labels)
        w->setEnabled(false);
    for (QWidget* w : m_entries)
        w->setEnabled(false);
    for (QPushButton* b : m_buttons)
        b->setEnabled(false);
    for (QWidget* w : controls)
        w->setEnabled(true);
}

void frmCompCar::enableAsDesigned() {
    for (QWidget* w : m_labels)
        w->setEnabled(false);
    for (QWidget* w : m_entries)
        w->setEnabled(false);
    for (QPushButton* b : m_buttons)
        b->setEnabled(true);
}

void frmCompCar::enableBackAndForward() {
    if (m_cars.carCount <= 1) {
        m_back->setEnabled(false);
        m_forward->setEnabled(false);
    }
}

void frmCompCar::refuseDate(bool endDate) {
    const TaxYear2023& year = TaxYear2023::standard();
    CompanyCarRecord& car = currentCar();
    // A date that is not set lies outside every range: the message for any refused date.
    const std::optional<Refusal> message =
        endDate ? VehicleDateChecks::checkEndDate(car.CCStartDate, DaySerial::kDateNotSet)
                : VehicleDateChecks::checkStartDate(DaySerial::kDateNotSet, car.CCEndDate);
    if (endDate)
        m_dateError = true;
    Messages::show(this, MessageIcon::Error, QString::fromStdString(message->title),
                   QString::fromStdString(message->text));
    DateEntry* field = endDate ? m_end : m_start;
    if (isVisible()) {
        field->setFocus();
        return;
    }
    // Still being set up: the car's date goes back to the year's.
    field->setDate(endDate ? year.lastDay : year.firstDay);
}

void frmCompCar::closeEvent(QCloseEvent* event) {
    if (m_dateError) {
        const Refusal refused = VehicleDateChecks::closingRefused();
        Messages::show(this, MessageIcon::Error, QString::fromStdString(refused.title),
                       QString::fromStdString(refused.text));
        m_start->setFocus();
        event->ignore();
        return;
    }
    // A date typed but not yet accepted is checked now; a refused one keeps the window open.
    if (!m_start->commitText() || !m_end->commitText()) {
        event->ignore();
        return;
    }
    runPass();
    event->accept();
}

void frmCompCar::activated() {
    m_ok->setEnabled(true);
}

void frmCompCar::print(short destination) {
    WaitCursor hourglass;
    // Whatever was typed while the print frame showed is part of the print.
    calculate();
    const CompanyCarPrintPass printed = CompanyCarCalculation::PrintCalc(m_cars, m_lastResults);
    if (printed.windowResultsCleared)
        clearResults();
    m_context.reportRunner.setDestination(destination);
    printWithWorking(CompanyCarPrint::job(printed, printFrame()->name().toStdString()));
}
