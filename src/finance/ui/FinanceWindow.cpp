#include "finance/ui/FinanceWindow.h"

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"

#include <QLabel>
#include <QLineEdit>

#include <map>

namespace {

/// The help document's heading on each financial calculator.
QString helpSectionOf(const QString& objectName) {
    static const std::map<QString, QString> kSections = {{"frmLoans", "Loans"},
                                                         {"frmLoanBuster", "Loan buster"},
                                                         {"frmLoanComp", "Loan comparison"},
                                                         {"frmInflation", "Inflation"},
                                                         {"frmDayBal", "Daily balance"}};
    const auto found = kSections.find(objectName);
    return found == kSections.end() ? QString() : found->second;
}

} // namespace

FinanceWindow::FinanceWindow(CalculatorContext& context, const QString& objectName,
                             const QString& caption, QWidget* parent)
    : CalculatorWindow(context, {objectName, caption, helpSectionOf(objectName)}, parent,
                       Activation::ResolvesOnOpeningAndReturn) {}

QLabel* FinanceWindow::label(const QString& text) {
    return plainLabel(text);
}

void FinanceWindow::answerRange(NumericEntry* field, const QString& title, const QString& text) {
    connect(field, &NumericEntry::rangeError, this, [this, field, title, text] {
        Messages::show(this, MessageIcon::Error, title, text);
        focusToType(field);
    });
}

void FinanceWindow::focusToType(QWidget* field) {
    field->setFocus();
    // What is typed next replaces the figure, as when the field is reached by Tab.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

void FinanceWindow::display(NumericEntry* field, double value) {
    showQuietly(field, value);
}

void FinanceWindow::buildPrintFrame() {
    PrintFrameOptions options;
    options.cancelCaption = "C&ancel";
    m_printFrame = makePrintFrame(options, "Frame1");
    connect(m_printFrame, &PrintFrame::printRequested, this, [this](short destination) {
        if (!m_job)
            return;
        ReportRunner& runner = m_context.reportRunner;
        runner.setDestination(destination);
        runner.print(*m_job);
    });
}
