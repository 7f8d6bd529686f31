#include "report/PrintFrame.h"

#include "controls/FocusTrap.h"
#include "controls/TextEntry.h"
#include "report/PrintDestination.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
const QColor kCyan(0, 255, 255);
} // namespace

PrintFrame::PrintFrame(const PrintFrameOptions& options, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kCyan);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);

    if (options.nameBox) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(options.nameLabel, this);
        label->setObjectName(QStringLiteral("lblName"));
        // A name longer than the print record holds is refused at the keystroke, never cut.
        m_name = new TextEntry(kNameMaxLength, this);
        m_name->setObjectName(options.nameBoxObjectName);
        m_name->setMinimumWidth(260);
        label->setBuddy(m_name);
        auto* hint = new QLabel(QStringLiteral("(max.50 chrs.)"), this);
        hint->setObjectName(QStringLiteral("lblNameHint"));
        row->addWidget(label);
        row->addWidget(m_name, 1);
        row->addWidget(hint);
        layout->addLayout(row);
    }

    if (options.languageChoice) {
        auto* row = new QHBoxLayout;
        m_english = new QRadioButton(QStringLiteral("&English print"), this);
        m_english->setObjectName(QStringLiteral("Option1"));
        m_afrikaans = new QRadioButton(QStringLiteral("&Afrikaans print"), this);
        m_afrikaans->setObjectName(QStringLiteral("Option2"));
        auto* group = new QButtonGroup(this);
        group->addButton(m_english);
        group->addButton(m_afrikaans);
        m_english->setChecked(true);
        row->addWidget(m_english);
        row->addWidget(m_afrikaans);
        row->addStretch(1);
        layout->addLayout(row);
    }

    if (options.extraContent) {
        options.extraContent->setParent(this);
        layout->addWidget(options.extraContent);
    }

    auto* buttons = new QHBoxLayout;
    m_printButton = new QPushButton(QStringLiteral("P&rint directly to printer"), this);
    m_printButton->setObjectName(QStringLiteral("cmdPD"));
    auto* viewButton = new QPushButton(QStringLiteral("&View/Export report"), this);
    viewButton->setObjectName(QStringLiteral("cmdVR"));
    auto* cancelButton = new QPushButton(options.cancelCaption, this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(m_printButton);
    buttons->addWidget(viewButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    // Below the buttons, so the focus still starts on the frame's first choice.
    m_includeWorking = new QCheckBox(QStringLiteral("Inc&lude the working"), this);
    m_includeWorking->setObjectName(QStringLiteral("chkWorking"));
    m_includeWorking->setToolTip(
        QStringLiteral("End the printout with how each result was worked out"));
    layout->addWidget(m_includeWorking);

    connect(m_printButton, &QPushButton::clicked, this,
            [this] { requestPrint(short(PrintDestination::Printer)); });
    connect(viewButton, &QPushButton::clicked, this,
            [this] { requestPrint(short(PrintDestination::Preview)); });
    connect(cancelButton, &QPushButton::clicked, this, &PrintFrame::cancel);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &PrintFrame::cancel);
    FocusTrap::install(this);

    adjustSize();
}

PrintLanguage PrintFrame::language() const {
    return m_afrikaans && m_afrikaans->isChecked() ? PrintLanguage::Afrikaans
                                                   : PrintLanguage::English;
}

void PrintFrame::setLanguage(PrintLanguage language) {
    if (!m_english)
        return;
    (language == PrintLanguage::Afrikaans ? m_afrikaans : m_english)->setChecked(true);
}

QString PrintFrame::name() const {
    return m_name ? m_name->text() : QString();
}

void PrintFrame::setName(const QString& name) {
    if (m_name)
        m_name->setText(name);
}

bool PrintFrame::includesWorking() const {
    return m_includeWorking->isChecked();
}

void PrintFrame::present() {
    show();
    raise();
    QWidget* first = m_name ? static_cast<QWidget*>(m_name) : nullptr;
    if (!first)
        first = m_english ? static_cast<QWidget*>(m_english) : nullptr;
    if (!first) {
        // The first control of the frame's own that takes Tab (the loan's amortisation box).
        for (QWidget* w = nextInFocusChain(); w != this && isAncestorOf(w);
             w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(this) && w->isEnabled()) {
                first = w;
                break;
            }
    }
    if (!first)
        first = m_printButton;
    // A focus set by the program is not drawn until a key moves it; the frame is reached by
    // keyboard as often as by mouse, so it shows where the focus is from the start.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    first->setFocus(Qt::TabFocusReason);
    if (first == m_name)
        m_name->selectAll();
}

void PrintFrame::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(focusWidget());
        button && isAncestorOf(button) && button->isEnabled())
        button->click();
    event->accept();
}

void PrintFrame::requestPrint(short destination) {
    emit printRequested(destination);
    hide();
}

void PrintFrame::cancel() {
    hide();
    emit cancelled();
}
