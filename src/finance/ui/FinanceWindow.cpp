#include "finance/ui/FinanceWindow.h"

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

FinanceWindow::FinanceWindow(CalculatorContext& context, const QString& objectName,
                             const QString& caption, QWidget* parent)
    : QWidget(parent), m_context(context) {
    setObjectName(objectName);
    setWindowTitle(caption);
}

void FinanceWindow::closeWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

QLabel* FinanceWindow::label(const QString& text) {
    auto* l = new QLabel(text, this);
    l->setTextFormat(Qt::PlainText);
    return l;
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
    const QSignalBlocker quiet(field);
    field->setValue(value);
}

void FinanceWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Opening the window activates it once; coming back to it later activates it again.
    m_justShown = true;
    activate();
    // The main window activates a new child window after showing it, which moves the focus:
    // that first activation only gives the field the window chose its focus back.
    QPointer<QWidget> chosen = focusWidget();
    if (chosen)
        QTimer::singleShot(0, chosen, [chosen] { focusToType(chosen); });
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this, chosen](Qt::WindowStates before, Qt::WindowStates now) {
                    if (!now.testFlag(Qt::WindowActive) || before.testFlag(Qt::WindowActive))
                        return;
                    if (m_justShown) {
                        m_justShown = false;
                        // After the sub-window has put back the focus it remembers.
                        if (chosen)
                            QTimer::singleShot(0, chosen, [chosen] { focusToType(chosen); });
                        return;
                    }
                    activate();
                });
}

void FinanceWindow::buildPrintFrame() {
    PrintFrameOptions options;
    options.cancelCaption = "C&ancel";
    m_printFrame = new PrintFrame(options, this);
    m_printFrame->setObjectName("Frame1");
    m_printFrame->hide();
    connect(m_printFrame, &PrintFrame::printRequested, this, [this](short destination) {
        if (!m_job)
            return;
        ReportRunner& runner = m_context.reportRunner;
        runner.setDestination(destination);
        runner.print(*m_job);
    });
}
