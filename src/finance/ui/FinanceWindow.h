#pragma once

#include "calcstate/CalculatorContext.h"
#include "common/PrintJob.h"
#include "kit/CalculatorWindow.h"

#include <memory>

class NumericEntry;
class PrintFrame;
class QLabel;

/// The financial calculators' configuration of the calculator kit: activating the window
/// (opening it or coming back to it) refills it from the shared state and calculates, the
/// print frame (`Frame1`, "C&ancel") sends the print the window prepared, and their fields
/// answer a range event with the window's message.
class FinanceWindow : public CalculatorWindow {
    Q_OBJECT
protected:
    FinanceWindow(CalculatorContext& context, const QString& objectName, const QString& caption,
                  QWidget* parent);

    /// Refills the fields from the shared state and calculates, as the window's Part says.
    virtual void activate() = 0;

    /// A plain label.
    QLabel* label(const QString& text);
    /// Answers the field's range event with the message (error icon) and puts the focus back.
    void answerRange(NumericEntry* field, const QString& title, const QString& text);
    /// Gives the field the focus with its text selected, so typing replaces it.
    static void focusToType(QWidget* field);
    /// Shows a value in a field without it counting as the user's edit.
    static void display(NumericEntry* field, double value);

    void activated() override { activate(); }

    /// Makes the window's hidden print frame (`Frame1`, "C&ancel"): its print buttons send
    /// m_job, the print the window prepared, to the main window's report runner.
    void buildPrintFrame();

    PrintFrame* m_printFrame = nullptr;
    std::unique_ptr<PrintJob> m_job; ///< the prepared print; none when Print was refused
};
