/*
 * Holds what the financial calculators share: their command row, their answers to values out of
 * range, and the way they print. A print runs in two stages. The window first stores its prepared
 * job in m_job and raises the print frame over its form; the frame's printRequested signal then
 * reaches sendPrint, which passes the chosen destination to the report runner and prints the job.
 */
#include "finance/ui/FinanceWindow.h"

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "finance/LoanCalculation.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace {

/// The help document's heading on each financial calculator.
QString helpSectionOf(const QString& objectName) {
    static const std::map<QString, QString> kSections = {{"frmLoans", "Loans"},
                                                         {"frmLoanBuster", "Loan buster"},
                                                         {"frmLoanComp", "Loan comparison"},
                                                         {"frmInflation", "Inflation"},
                                                         {"frmDayBal", "Daily balance"}};
    // A name that is not in the table gives an empty section rather than an error.
    const auto found = kSections.find(objectName);
    return found == kSections.end() ? QString() : found->second;
}

} // namespace

FinanceWindow::FinanceWindow(CalculatorContext& context, const QString& objectName,
                             const QString& caption, QWidget* parent)
    : CalculatorWindow(context, {objectName, caption, helpSectionOf(objectName)}, parent,
                       Activation::ResolvesOnOpeningAndReturn) {}

QHBoxLayout* FinanceWindow::makeFinanceCommandRow(bool flushRight, const QList<QPushButton*>& own) {
    QHBoxLayout* row = makeCommandRow({Command::Ok, Command::Calculate, Command::Print});
    okButton()->setObjectName("cmdOK");
    // Counting on from the Calculate button keeps the caller's order: with Calculate at index 1,
    // the window's own buttons go in at 2, 3 and so on, and Print moves along.
    const int afterCalculate = row->indexOf(commandButton(Command::Calculate)) + 1;
    for (qsizetype i = 0; i < own.size(); ++i)
        row->insertWidget(afterCalculate + int(i), own[i]);
    // The stretch goes in last, because an item at index 0 shifts the positions worked out above.
    if (flushRight)
        row->insertStretch(0);
    return row;
}

void FinanceWindow::answerRange(NumericEntry* field, const QString& title, const QString& text) {
    // The title and text are captured by value, since the references may be to temporaries that
    // are gone when the signal arrives.
    connect(field, &NumericEntry::rangeError, this, [this, field, title, text] {
        Messages::show(this, MessageIcon::Error, title, text);
        focusToType(field);
    });
}

CalculatorRow FinanceWindow::loanRateRow(double& mirror) {
    return CalculatorRow::percentage("Interest rate", "numIntRate", mirror, 0, kLoanRateLimit)
        .between(":", "% p.a.");
}

// The period may be null, for a window without such a field; the rate field is required.
void FinanceWindow::answerLoanRanges(NumericEntry* rate, NumericEntry* period) {
    answerRange(rate, "Incorrect Interest Rate!", "The maximum interest rate allowed is 50%");
    if (period)
        answerRange(period, "Incorrect Period!", "The maximum period  allowed is 600 months");
}

void FinanceWindow::buildPrintFrame(QWidget* ownChoices) {
    PrintFrameOptions options;
    options.cancelCaption = "C&ancel";
    options.extraContent = ownChoices;
    // sendPrint is virtual, so a window that overrides it receives the signal in its own version.
    connect(makePrintFrame(options, "Frame1"), &PrintFrame::printRequested, this,
            &FinanceWindow::sendPrint);
}

void FinanceWindow::presentPrintFrameOver(int formWidth) {
    PrintFrame* frame = printFrame();
    // The frame takes its final size first, because the position depends on it: a 400-pixel frame
    // over a 600-pixel form starts at x = 100. The floor of 0 keeps the top left corner in sight
    // when the frame is larger than the form.
    frame->adjustSize();
    frame->move(std::max(0, (formWidth - frame->width()) / 2),
                std::max(0, (height() - frame->height()) / 3));
    frame->present();
}

void FinanceWindow::sendPrint(short destination) {
    if (!m_job)
        return;
    // The destination must be set before printing starts, as it is not passed along with the job.
    m_context.reportRunner.setDestination(destination);
    printWithWorking(*m_job);
}
