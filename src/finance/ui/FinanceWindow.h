#pragma once

#include "calcstate/CalculatorContext.h"
#include "common/PrintJob.h"
#include "kit/CalculatorRow.h"
#include "kit/CalculatorWindow.h"

#include <QList>

#include <memory>

class NumericEntry;
class QPushButton;

/// The financial calculators' configuration of the calculator kit: activating the window
/// (opening it or coming back to it) refills it from the shared state and calculates, the
/// command row reads "&OK" (`cmdOK`), "&Calculate", the window's own buttons, "&Print", the
/// print frame (`Frame1`, "C&ancel") stands over the window's form a third of the way down and
/// sends the print the window prepared, and their fields answer a range event with the
/// window's message.
class FinanceWindow : public CalculatorWindow {
    Q_OBJECT
protected:
    FinanceWindow(CalculatorContext& context, const QString& objectName, const QString& caption,
                  QWidget* parent);

    /// The command row, pushed to the right where `flushRight`, with the window's own buttons
    /// between "&Calculate" and "&Print".
    QHBoxLayout* makeFinanceCommandRow(bool flushRight, const QList<QPushButton*>& own = {});
    QPushButton* okButton() const { return commandButton(Command::Ok); }

    /// Answers the field's range event with the message (error icon) and puts the focus back.
    void answerRange(NumericEntry* field, const QString& title, const QString& text);
    /// The loan's "Interest rate" row, from 0 to the loan rate limit, kept in `mirror`.
    static CalculatorRow loanRateRow(double& mirror);
    /// Answers a loan rate above its limit, and a period (where there is one) above the longest.
    void answerLoanRanges(NumericEntry* rate, NumericEntry* period);

    /// Makes the window's hidden print frame (`Frame1`, "C&ancel"), with the window's own print
    /// choices in it where it has some; its print buttons call sendPrint().
    void buildPrintFrame(QWidget* ownChoices = nullptr);
    /// Shows the print frame centred across the form (`formWidth` pixels from the left), a
    /// third of the way down, with the focus on its first choice.
    void presentPrintFrameOver(int formWidth);
    /// Sends m_job, the print the window prepared, to the main window's report runner.
    virtual void sendPrint(short destination);

    std::unique_ptr<PrintJob> m_job; ///< the prepared print; none when Print was refused
};
