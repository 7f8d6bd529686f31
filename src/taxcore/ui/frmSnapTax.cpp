#include "taxcore/ui/frmSnapTax.h"

#include "calcstate/SharedCalcState.h"
#include "common/FieldLimits.h"
#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/WaitCursor.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"
#include "taxcore/ZovorAziCalculation.h"
#include "taxcore/ZovorAziPrint.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame* rule(int thickness, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(thickness);
    line->setStyleSheet("background-color: black;");
    return line;
}

} // namespace

frmSnapTax::frmSnapTax(CalculatorContext& context, QWidget* parent)
    : CalculatorWindow(context, {"frmSnapTax", "ZovorAzi", "ZovorAzi"}, parent,
                       Activation::Resolves) {
    buildFields();
    calculate();
}

void frmSnapTax::buildFields() {
    for (int i = 0; i < 10; ++i) {
        auto* field = new NumericEntry(this);
        field->setObjectName(QStringLiteral("sidbEdit1(%1)").arg(i));
        field->setMask(i >= 8 ? DisplayMask::OneDecimal : DisplayMask::Whole);
        field->setResultField(i >= 2);
        field->setMinimumWidth(i == 3 ? 50 : 120);
        m_fields[static_cast<std::size_t>(i)] = field;
    }
    NumericEntry* income = m_fields[0];
    NumericEntry* age = m_fields[1];
    income->setMinimum(-FieldLimits::kLargestAmount);
    income->setMaximum(FieldLimits::kLargestAmount);
    age->setKind(NumericEntry::Kind::Long);
    age->setMask(DisplayMask::Whole);
    age->setMinimum(0);
    age->setMaximum(FieldLimits::kOldestAge);
    m_fields[3]->setMaximumWidth(60);

    SharedCalcState& state = m_context.state;
    connect(income, &NumericEntry::valueChanged, this, [&state](double value) {
        state.incomeTax.taxableIncome = value;
        state.zovorAzi.printTaxableIncome = value;
    });
    connect(age, &NumericEntry::valueChanged, this,
            [&state](double value) { state.zovorAzi.age = static_cast<short>(value); });
    connect(income, &NumericEntry::rangeError, this, [this] {
        Messages::show(this, MessageIcon::Error, "Incorrect Taxable Income",
                       "Please enter a taxable income of less than R99 999 999 999.");
        m_fields[0]->setFocus();
    });
    connect(age, &NumericEntry::rangeError, this, [this] {
        Messages::show(this, MessageIcon::Error, "Incorrect Age",
                       "Please enter an age between 0 and 150 years.");
        m_fields[1]->setFocus();
    });

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    int row = 0;
    auto amountRow = [&](const QString& text, int index, const QString& unit = "R") {
        grid->addWidget(plainLabel(text), row, 0);
        grid->addWidget(plainLabel(unit), row, 2, Qt::AlignRight);
        grid->addWidget(m_fields[static_cast<std::size_t>(index)], row, 3);
        ++row;
    };
    amountRow("Taxable Income", 0);
    grid->addWidget(plainLabel("Age"), row, 0);
    grid->addWidget(age, row, 3);
    ++row;
    amountRow("Tax on taxable income", 2);
    grid->addWidget(plainLabel("+ Portion @ M/Rate ("), row, 0);
    grid->addWidget(m_fields[3], row, 1);
    grid->addWidget(plainLabel("%) R"), row, 2, Qt::AlignRight);
    grid->addWidget(m_fields[4], row, 3);
    ++row;
    grid->addWidget(rule(1, this), row++, 3);
    amountRow("Total tax", 5);
    amountRow("Less rebates", 6);
    grid->addWidget(rule(3, this), row++, 3);
    amountRow("Tax commitment", 7);
    for (int index : {8, 9}) {
        grid->addWidget(
            plainLabel(index == 8 ? "Average rate before rebates" : "Average rate after rebates"),
            row, 0);
        grid->addWidget(m_fields[static_cast<std::size_t>(index)], row, 3);
        grid->addWidget(plainLabel("%"), row, 4);
        ++row;
    }

    QHBoxLayout* buttons = makeCommandRow({Command::Calculate, Command::Print, Command::Ok});
    buttons->insertStretch(0);
    commandButton(Command::Ok)->setObjectName("cmdOK");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    PrintFrameOptions options;
    options.cancelCaption = "&Cancel";
    makePrintFrame(options, "Frame1");
    connect(printFrame(), &PrintFrame::printRequested, this, [this](short destination) {
        m_context.state.printDestination = destination;
        print();
    });

    addToRows({income, age});
    applyRowOrder();
}

void frmSnapTax::calculate() {
    calculateAndShow();
}

ZovorAziResult frmSnapTax::calculateAndShow() {
    SharedCalcState& s = m_context.state;
    s.zovorAzi.printTaxableIncome = s.incomeTax.taxableIncome;
    // The lookup's input and last result are kept in the shared state.
    const ZovorAziResult result =
        ZovorAziCalculation(s.incomeTax.taxableIncome, s.zovorAzi.age, startWorking());
    s.incomeTax.lastResult = result.tax;
    s.zovorAzi.rebate = result.rebate;
    s.incomeTax.primaryRebate = result.rebate;
    s.incomeTax.totalTax = result.totalTax;
    s.incomeTax.taxCommitment = result.taxCommitment;
    s.incomeTax.averageRateBeforeRebates = result.averageRateBeforeRebates;
    s.incomeTax.marginalRateCopy = s.incomeTax.lastResult.rate;
    s.zovorAzi.averageRateAfterRebates = result.averageRateAfterRebates;
    showResults();
    showWorking();
    return result;
}

void frmSnapTax::showResults() {
    const SharedCalcState& s = m_context.state;
    const TaxOnIncome& tax = s.incomeTax.lastResult;
    const double values[10] = {s.incomeTax.taxableIncome,
                               static_cast<double>(s.zovorAzi.age),
                               tax.baseTax,
                               tax.rate,
                               tax.portionTax,
                               s.incomeTax.totalTax,
                               s.zovorAzi.rebate,
                               s.incomeTax.taxCommitment,
                               s.incomeTax.averageRateBeforeRebates,
                               s.zovorAzi.averageRateAfterRebates};
    for (std::size_t i = 0; i < 10; ++i) {
        const QSignalBlocker quiet(m_fields[i]);
        m_fields[i]->setValue(values[i]);
    }
}

void frmSnapTax::print() {
    const SharedCalcState& s = m_context.state;
    const short destination = s.printDestination;
    {
        WaitCursor hourglass;
        // The printout shows the income and age as they stand with their own tax: Print
        // calculates first, so a newly typed income never stands beside an older result.
        const ZovorAziResult result = calculateAndShow();
        m_context.reportRunner.setDestination(destination);
        printWithWorking(ZovorAziPrint::job(result));
    }
}
