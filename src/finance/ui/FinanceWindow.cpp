#include "finance/ui/FinanceWindow.h"

#include "controls/Messages.h"
#include "controls/NumericEntry.h"

#include <QLabel>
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
        field->setFocus();
    });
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
    // The main window activates the new child window after showing it, which moves the focus;
    // the field the window chose gets it back.
    QPointer<QWidget> chosen = focusWidget();
    QTimer::singleShot(0, this, [this, chosen] {
        m_justShown = false;
        if (chosen)
            chosen->setFocus();
    });
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive) &&
                        !m_justShown)
                        activate();
                });
}
