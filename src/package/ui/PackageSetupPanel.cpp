#include "package/ui/PackageSetupPanel.h"

#include "controls/NumericEntry.h"
#include "package/FundPercentageRule.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace {

constexpr double kRate80 = 0.8;
constexpr double kRate20 = 0.2;
constexpr int kFieldWidth = 90;

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

PackageSetupPanel::PackageSetupPanel(StandingChoices2023& choices, const Options& options,
                                     QWidget* parent)
    : CheckPanel(QStringLiteral("Setup"), parent), m_choices(choices),
      m_fundRule(options.fundPercentageRule) {
    setObjectName(QStringLiteral("fraSetup"));

    m_employeeFund = numberField("numPenContPerc", "PensionCont");
    m_employerFund = numberField("numPenPercentage", "EmployerPenCont");
    m_employeeUif = numberField("numEmpEUIF", "EmployeeUIF");
    m_employerUif = numberField("numEmpRUIF", "EmployerUIF");
    m_uifLimit = numberField("numUIFLimit", "UIFLimit");
    m_uifLimit->setMask(DisplayMask::Whole);
    m_skillLevy = numberField("numSkillPercent", "SkillLevy");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    int row = 0;
    auto addRow = [&](const QString& text, NumericEntry* field, const QString& before,
                      const QString& after) {
        QLabel* label = plainLabel(text, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        if (!before.isEmpty())
            grid->addWidget(plainLabel(before, this), row, 1, Qt::AlignRight);
        grid->addWidget(field, row, 2);
        if (!after.isEmpty())
            grid->addWidget(plainLabel(after, this), row, 3);
        ++row;
    };
    const QString percent = QStringLiteral("%");
    addRow(QStringLiteral("Employee R/Fund contributions"), m_employeeFund, {}, percent);
    addRow(QStringLiteral("Employer R/Fund contributions"), m_employerFund, {}, percent);
    addRow(QStringLiteral("Employee UIF portion"), m_employeeUif, {}, percent);
    addRow(QStringLiteral("Employer UIF portion"), m_employerUif, {}, percent);
    addRow(QStringLiteral("UIF monthly limit"), m_uifLimit, QStringLiteral("  R"), {});
    addRow(QStringLiteral("Skills levy"), m_skillLevy, {}, percent);

    // The three pairs of options, each a group of its own.
    m_travel80 = option(QStringLiteral("80%"), "optTAIncRate80");
    m_travel20 = option(QStringLiteral("20%"), "optTAIncRate20");
    m_car80 = option(QStringLiteral("80%"), "optCompCarFBRate80");
    m_car20 = option(QStringLiteral("20%"), "optCompCarFBRate20");
    m_planYes = option(QStringLiteral("Yes"), "optCompCarMPYes");
    m_planNo = option(QStringLiteral("No"), "optCompCarMPNo");
    const std::pair<QString, std::pair<QRadioButton*, QRadioButton*>> pairs[] = {
        {options.travelRateLabel, {m_travel80, m_travel20}},
        {QStringLiteral("Company car fringe benefit rate "), {m_car80, m_car20}},
        {QStringLiteral("Company car has maintenance plan "), {m_planYes, m_planNo}}};
    for (const auto& [caption, buttons] : pairs) {
        grid->addWidget(plainLabel(caption, this), row, 0);
        auto* group = new QButtonGroup(this);
        group->addButton(buttons.first);
        group->addButton(buttons.second);
        buttons.first->setChecked(true); // the design choice
        auto* line = new QHBoxLayout;
        line->addWidget(buttons.first);
        line->addWidget(buttons.second);
        line->addStretch(1);
        grid->addLayout(line, row, 1, 1, 3);
        ++row;
    }
    content()->addLayout(grid);

    m_ok = new QPushButton(QStringLiteral("O&K"), this);
    m_ok->setObjectName(QStringLiteral("cmdSetupOK"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    content()->addLayout(buttons);

    // Each field and option edits the window's copy at once. A field reads its whole text at
    // every change, so one left with "abc" or nothing in it holds 0.
    const std::pair<NumericEntry*, double StandingChoices2023::*> stores[] = {
        {m_employeeFund, &StandingChoices2023::pensionCont},
        {m_employerFund, &StandingChoices2023::employerPenCont},
        {m_employeeUif, &StandingChoices2023::employeeUIF},
        {m_employerUif, &StandingChoices2023::employerUIF},
        {m_uifLimit, &StandingChoices2023::uifLimit},
        {m_skillLevy, &StandingChoices2023::skillLevy}};
    for (const auto& [field, member] : stores) {
        connect(field, &NumericEntry::valueChanged, this,
                [this, member](double value) { m_choices.*member = value; });
    }
    for (NumericEntry* field : {m_employeeFund, m_employerFund}) {
        connect(field, &NumericEntry::valueChanged, this,
                &PackageSetupPanel::fundPercentageChanged);
    }
    // A click sets the rate even on the option already shown: a stored rate other than 0.8 or
    // 0.2 is replaced only by a click.
    connect(m_travel80, &QRadioButton::clicked, this,
            [this] { m_choices.taIncRate8020 = kRate80; });
    connect(m_travel20, &QRadioButton::clicked, this,
            [this] { m_choices.taIncRate8020 = kRate20; });
    connect(m_car80, &QRadioButton::clicked, this,
            [this] { m_choices.compCarFBRate8020 = kRate80; });
    connect(m_car20, &QRadioButton::clicked, this,
            [this] { m_choices.compCarFBRate8020 = kRate20; });
    connect(m_planYes, &QRadioButton::clicked, this, [this] { m_choices.compCarMPYesNo = true; });
    connect(m_planNo, &QRadioButton::clicked, this, [this] { m_choices.compCarMPYesNo = false; });
    connect(m_ok, &QPushButton::clicked, this, &PackageSetupPanel::confirmed);
    setConfirmButton(m_ok);

    QWidget* order[] = {m_employeeFund, m_employerFund, m_employeeUif, m_employerUif, m_uifLimit,
                        m_skillLevy,    m_travel80,     m_travel20,    m_car80,       m_car20,
                        m_planYes,      m_planNo,       m_ok};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

NumericEntry* PackageSetupPanel::numberField(const char* name, const char* settingsField) {
    auto* field = new NumericEntry(NumericEntry::Kind::Double, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setMask(DisplayMask::ThreeDecimals);
    field->setFixedWidth(kFieldWidth);
    const auto range = StandingChoices2023::rangeOf(settingsField);
    field->setMinimum(range->minimum);
    field->setMaximum(range->maximum);
    return field;
}

QRadioButton* PackageSetupPanel::option(const QString& caption, const char* name) {
    auto* button = new QRadioButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void PackageSetupPanel::fundPercentageChanged() {
    if (m_fundRule)
        applyFundRule();
}

void PackageSetupPanel::applyFundRule() {
    if (!m_fundRule || !resetFundPercentagesAboveLimit(m_choices))
        return;
    for (NumericEntry* field : {m_employeeFund, m_employerFund}) {
        const QSignalBlocker quiet(field);
        field->setValue(0);
    }
}

void PackageSetupPanel::showValues() {
    // The fields show the values without writing them back: a stored value beyond a field's
    // limits stays the window's value until the user changes the field.
    const StandingChoices2023 values = m_choices;
    const std::pair<NumericEntry*, double> shown[] = {
        {m_employeeFund, values.pensionCont}, {m_employerFund, values.employerPenCont},
        {m_employeeUif, values.employeeUIF},  {m_employerUif, values.employerUIF},
        {m_uifLimit, values.uifLimit},        {m_skillLevy, values.skillLevy}};
    for (const auto& [field, value] : shown) {
        const QSignalBlocker quiet(field);
        field->setValue(value);
    }
    if (values.taIncRate8020 == kRate80)
        m_travel80->setChecked(true);
    else if (values.taIncRate8020 == kRate20)
        m_travel20->setChecked(true);
    if (values.compCarFBRate8020 == kRate80)
        m_car80->setChecked(true);
    else if (values.compCarFBRate8020 == kRate20)
        m_car20->setChecked(true);
    (values.compCarMPYesNo ? m_planYes : m_planNo)->setChecked(true);
}

void PackageSetupPanel::focusFirstField() {
    m_employeeFund->setFocus();
}

double PackageSetupPanel::uifLimitAsTyped() const {
    return std::clamp(m_uifLimit->textValue(), m_uifLimit->minimum(), m_uifLimit->maximum());
}
