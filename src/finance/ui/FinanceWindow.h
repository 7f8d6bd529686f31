#pragma once

#include "calcstate/CalculatorContext.h"
#include "common/PrintJob.h"

#include <QWidget>

#include <memory>

class NumericEntry;
class PrintFrame;
class QLabel;

/// What the financial calculator windows share: their context, the rule that activating the
/// window (opening it or coming back to it) refills it from the shared state and calculates,
/// closing by "&OK", and the range messages of their fields.
class FinanceWindow : public QWidget {
    Q_OBJECT
public:
    /// Closes the window (its sub-window when it sits in the main window).
    void closeWindow();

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

    void showEvent(QShowEvent* event) override;

    /// Makes the window's hidden print frame (`Frame1`, "C&ancel"): its print buttons send
    /// m_job, the print the window prepared, to the main window's report runner.
    void buildPrintFrame();

    CalculatorContext& m_context;
    PrintFrame* m_printFrame = nullptr;
    std::unique_ptr<PrintJob> m_job; ///< the prepared print; none when Print was refused

private:
    bool m_shown = false;
    bool m_justShown = false;
};
