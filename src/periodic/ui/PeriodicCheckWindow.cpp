#include "periodic/ui/PeriodicCheckWindow.h"

#include "calcstate/SharedCalcState.h"
#include "controls/DateEntry.h"
#include "controls/DefaultButton.h"
#include "controls/InfoButton.h"
#include "controls/Messages.h"
#include "controls/SubWindowClose.h"
#include "controls/WaitCursor.h"
#include "periodic/CheckError.h"
#include "periodic/PeriodicMessages.h"
#include "periodic/PeriodicPrint.h"
#include "periodic/ui/PeriodicInfoPanel.h"
#include "periodic/ui/PeriodicSetupPanel.h"
#include "report/PrintDestination.h"
#include "report/PrintFrame.h"
#include "report/ReportRunner.h"
#include "taxcore/SettingsStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kInfoPanelTopTwips = 600;
constexpr int kFieldWidth = 110;

enum Column { LabelColumn, RandColumn, FieldColumn, ExtraColumn };

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

PeriodicCheckWindow::PeriodicCheckWindow(CalculatorContext& context, Appearance appearance,
                                         QWidget* parent)
    : QWidget(parent), m_context(context), m_appearance(std::move(appearance)) {
    setWindowTitle(m_appearance.caption);
    auto* layout = new QVBoxLayout(this);
    m_rows = new QGridLayout;
    m_rows->setHorizontalSpacing(6);
    m_rows->setVerticalSpacing(3);
    m_rows->setColumnMinimumWidth(RandColumn, 12);
    layout->addLayout(m_rows);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

NumericEntry* PeriodicCheckWindow::addInputRow(const QString& label, const QString& objectName,
                                               NumericEntry::Kind kind, bool rand,
                                               std::function<void(double)> store) {
    auto* field = new NumericEntry(kind, this);
    field->setObjectName(objectName);
    field->setFixedWidth(kFieldWidth);
    connect(field, &NumericEntry::valueChanged, this, std::move(store));
    const int row = m_nextRow++;
    m_rows->addWidget(plainLabel(label, this), row, LabelColumn);
    if (rand)
        m_rows->addWidget(plainLabel(QStringLiteral("R"), this), row, RandColumn, Qt::AlignRight);
    m_rows->addWidget(field, row, FieldColumn);
    return field;
}

NumericEntry* PeriodicCheckWindow::addResultRow(const QString& label, const QString& objectName,
                                                DisplayMask mask) {
    auto* field = new NumericEntry(NumericEntry::Kind::Double, this);
    field->setObjectName(objectName);
    field->setMask(mask);
    field->setResultField(true);
    field->setFixedWidth(kFieldWidth);
    const int row = m_nextRow++;
    m_rows->addWidget(plainLabel(label, this), row, LabelColumn);
    m_rows->addWidget(plainLabel(QStringLiteral("R"), this), row, RandColumn, Qt::AlignRight);
    m_rows->addWidget(field, row, FieldColumn);
    return field;
}

DateEntry* PeriodicCheckWindow::addDateRow(const QString& label, const QString& objectName,
                                           std::function<void(int)> store) {
    auto* field = new DateEntry(this);
    field->setObjectName(objectName);
    field->setFixedWidth(kFieldWidth);
    connect(field, &DateEntry::dateChanged, this, std::move(store));
    const int row = m_nextRow++;
    m_rows->addWidget(plainLabel(label, this), row, LabelColumn);
    m_rows->addWidget(field, row, FieldColumn);
    return field;
}

void PeriodicCheckWindow::addWideRow(QWidget* widget) {
    m_rows->addWidget(widget, m_nextRow++, LabelColumn, 1, ExtraColumn + 1);
}

NumericEntry* PeriodicCheckWindow::addAgeRow(const QString& objectName, short& age) {
    NumericEntry* field = addInputRow(QStringLiteral("Age"), objectName, NumericEntry::Kind::Long,
                                      false, [&age](double v) { age = static_cast<short>(v); });
    makeCountField(field);

    auto* info = new QPushButton(this);
    info->setObjectName(QStringLiteral("cmdInfo(0)"));
    info->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    info->setToolTip(QStringLiteral("General Information"));
    connect(info, &QPushButton::clicked, this,
            [this] { m_infoPanel->presentAt(kInfoPanelTopTwips / kTwipsPerPixel); });
    InfoButton::install(this, info);
    m_rows->addWidget(info, lastRow(), ExtraColumn, Qt::AlignLeft);
    return field;
}

void PeriodicCheckWindow::makeCountField(NumericEntry* field) {
    field->setKind(NumericEntry::Kind::Long);
    field->setMask(DisplayMask::Whole);
    field->setMinimum(0);
    field->setMaximum(std::numeric_limits<short>::max());
}

void PeriodicCheckWindow::finishLoad() {
    addButtons();
    buildPanels();
    loadStandingChoices();
    calculate();
}

void PeriodicCheckWindow::addButtons() {
    m_ok = button(QStringLiteral("&OK"), "cmdOk", this);
    m_calculate = button(QStringLiteral("&Calculate"), "cmdCalculate", this);
    DefaultButton::install(this, m_calculate);
    m_settings = button(QStringLiteral("&Settings"), "cmdSettings", this);
    m_print = button(QStringLiteral("&Print"), "cmdPrint", this);
    connect(m_ok, &QPushButton::clicked, this, &PeriodicCheckWindow::closeWindow);
    connect(m_calculate, &QPushButton::clicked, this, [this] { calculate(); });
    connect(m_settings, &QPushButton::clicked, this, &PeriodicCheckWindow::showSetupPanel);
    connect(m_print, &QPushButton::clicked, this, &PeriodicCheckWindow::showPrintPanel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_calculate);
    buttons->addWidget(m_settings);
    buttons->addWidget(m_print);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

void PeriodicCheckWindow::buildPanels() {
    m_setupPanel = new PeriodicSetupPanel(m_setup, this);
    connect(m_setupPanel, &PeriodicSetupPanel::confirmed, this, &PeriodicCheckWindow::confirmSetup);
    m_infoPanel = new PeriodicInfoPanel(this);

    PrintFrameOptions options;
    options.cancelCaption = QStringLiteral("&Cancel");
    options.languageChoice = true;
    options.nameBox = true;
    options.nameLabel = m_appearance.nameLabel;
    m_printFrame = new PrintFrame(options, this);
    m_printFrame->setObjectName(QStringLiteral("fraPrint"));
    m_printFrame->hide();
    connect(m_printFrame, &PrintFrame::printRequested, this, &PeriodicCheckWindow::print);

    // The window is at least as wide as the widest panel, so no panel is cut off at its edge.
    int widest = 0;
    for (const QWidget* panel :
         {static_cast<QWidget*>(m_setupPanel), static_cast<QWidget*>(m_infoPanel),
          static_cast<QWidget*>(m_printFrame)})
        widest = std::max(widest, panel->sizeHint().width());
    layout()->addItem(new QSpacerItem(widest, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

void PeriodicCheckWindow::loadStandingChoices() {
    const SettingsStore store(QString::fromStdString(m_context.state.paths.settingsDatabase));
    const SettingsStore::PeriodicLoad loaded = store.loadPeriodicSetup();
    // On a fault the load gives the year's own values, which the window works on with.
    m_setup = loaded.setup;
    m_setupPanel->showValues();
    if (!loaded.ok())
        Messages::show(this, MessageIcon::Warning, QStringLiteral("Settings"), loaded.error);
}

void PeriodicCheckWindow::showSetupPanel() {
    setActionButtonsEnabled(false);
    m_setupPanel->presentAt(m_appearance.setupTopTwips / kTwipsPerPixel);
    m_setupPanel->focusFirstField();
}

void PeriodicCheckWindow::confirmSetup() {
    PeriodicSetup saved = m_setup;
    saved.uifLimit = m_setupPanel->uifLimitAsTyped();
    const SettingsStore store(QString::fromStdString(m_context.state.paths.settingsDatabase));
    const QString error = store.savePeriodicSetup(saved);
    m_setupPanel->hide();
    setActionButtonsEnabled(true);
    // A save that failed changed nothing on disk; the window keeps working with its values.
    if (!error.isEmpty())
        Messages::show(this, MessageIcon::Error, QStringLiteral("Settings"), error);
    calculate();
}

void PeriodicCheckWindow::setActionButtonsEnabled(bool enabled) {
    for (QPushButton* b : {m_ok, m_calculate, m_settings, m_print})
        b->setEnabled(enabled);
}

void PeriodicCheckWindow::showPrintPanel() {
    m_printFrame->adjustSize();
    const int left = std::max(0, (width() - m_printFrame->width()) / 2);
    m_printFrame->move(left, m_appearance.printTopTwips / kTwipsPerPixel);
    m_printFrame->present();
}

void PeriodicCheckWindow::print(short destination) {
    SharedCalcState& state = m_context.state;
    state.printDestination = destination;
    const PrintLanguage language = m_printFrame->language();
    // The printout shows the inputs as they stand with their own results: Print calculates
    // first, so a newly typed figure never stands beside the results of an older one. A
    // check that refuses to calculate (its message is shown) prints nothing.
    if (!calculate())
        return;
    WaitCursor hourglass;
    const PrintRecord record = printRecord(language, m_printFrame->name().toStdString());
    if (record.empty())
        return; // no language chosen: nothing to print
    ReportRunner& runner = m_context.reportRunner;
    runner.setDestination(destination);
    runner.print(PeriodicPrint::job(m_appearance.period, record, language));
}

void PeriodicCheckWindow::refuseDate(DateEntry* field, const QString& text) {
    Messages::show(this, MessageIcon::Error, QString::fromLatin1(PeriodicMessages::kIncorrectDate),
                   text);
    field->setFocus();
}

void PeriodicCheckWindow::showCheckError(const CheckError& error) {
    Messages::show(this, MessageIcon::Error, QString::fromStdString(error.title),
                   QString::fromStdString(error.text));
    if (auto* target = findChild<QWidget*>(QString::fromStdString(error.focusField)))
        target->setFocus();
}

void PeriodicCheckWindow::closeWindow() {
    SubWindowClose::closeWhole(this);
}
