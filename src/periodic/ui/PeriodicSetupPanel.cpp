#include "periodic/ui/PeriodicSetupPanel.h"

#include "controls/NumericEntry.h"
#include "taxcore/StandingChoices2023.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double kMaxPercent = StandingChoices2023::kMaxPercent;
constexpr double kMaxUifLimit = StandingChoices2023::kMaxUifLimit;
constexpr double kRate80 = 0.8;
constexpr double kRate20 = 0.2;

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

PeriodicSetupPanel::PeriodicSetupPanel(PeriodicSetup& setup, QWidget* parent)
    : CheckPanel(QStringLiteral("Setup"), parent), m_setup(setup) {
    setObjectName(QStringLiteral("fraSetup"));

    m_employeeUif = percentField("numEmpEUIF");
    m_employerUif = percentField("numEmpRUIF");
    m_uifLimit = new NumericEntry(NumericEntry::Kind::Double, this);
    m_uifLimit->setObjectName(QStringLiteral("numUIFLimit"));
    m_uifLimit->setMask(DisplayMask::Whole);
    m_uifLimit->setMinimum(0);
    m_uifLimit->setMaximum(kMaxUifLimit);
    m_skillLevy = percentField("numSkillPercent");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    int row = 0;
    auto addRow = [&](const QString& text, NumericEntry* field, const QString& before,
                      const QString& after) {
        grid->addWidget(plainLabel(text, this), row, 0);
        if (!before.isEmpty())
            grid->addWidget(plainLabel(before, this), row, 1, Qt::AlignRight);
        grid->addWidget(field, row, 2);
        if (!after.isEmpty())
            grid->addWidget(plainLabel(after, this), row, 3);
        ++row;
    };
    addRow(QStringLiteral("Employee UIF portion"), m_employeeUif, {}, QStringLiteral("%"));
    addRow(QStringLiteral("Employer UIF portion"), m_employerUif, {}, QStringLiteral("%"));
    addRow(QStringLiteral("UIF monthly limit"), m_uifLimit, QStringLiteral("  R"), {});
    addRow(QStringLiteral("Skills levy"), m_skillLevy, {}, QStringLiteral("%"));
    content()->addLayout(grid);

    auto* rates = new QHBoxLayout;
    rates->addWidget(plainLabel(QStringLiteral("Travel allowance inclusion rate :"), this));
    m_rate80 = new QRadioButton(QStringLiteral("80%"), this);
    m_rate80->setObjectName(QStringLiteral("optTAIncRate80"));
    m_rate20 = new QRadioButton(QStringLiteral("20%"), this);
    m_rate20->setObjectName(QStringLiteral("optTAIncRate20"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_rate80);
    group->addButton(m_rate20);
    m_rate80->setChecked(true); // the design choice
    rates->addWidget(m_rate80);
    rates->addWidget(m_rate20);
    rates->addStretch(1);
    content()->addLayout(rates);

    m_ok = new QPushButton(QStringLiteral("O&K"), this);
    m_ok->setObjectName(QStringLiteral("cmdSetupOK"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    content()->addLayout(buttons);

    // Each field and option edits the window's copy at once.
    connect(m_employeeUif, &NumericEntry::valueChanged, this,
            [this](double value) { m_setup.employeeUIF = value; });
    connect(m_employerUif, &NumericEntry::valueChanged, this,
            [this](double value) { m_setup.employerUIF = value; });
    connect(m_uifLimit, &NumericEntry::valueChanged, this,
            [this](double value) { m_setup.uifLimit = value; });
    connect(m_skillLevy, &NumericEntry::valueChanged, this,
            [this](double value) { m_setup.skillLevy = value; });
    // A click sets the rate even on the option already shown: a stored rate other than 0.8
    // or 0.2 is replaced only by a click.
    connect(m_rate80, &QRadioButton::clicked, this, [this] { m_setup.taIncRate8020 = kRate80; });
    connect(m_rate20, &QRadioButton::clicked, this, [this] { m_setup.taIncRate8020 = kRate20; });
    connect(m_ok, &QPushButton::clicked, this, &PeriodicSetupPanel::confirmed);
    setConfirmButton(m_ok);

    setTabOrder(m_employeeUif, m_employerUif);
    setTabOrder(m_employerUif, m_uifLimit);
    setTabOrder(m_uifLimit, m_skillLevy);
    setTabOrder(m_skillLevy, m_rate80);
    setTabOrder(m_rate80, m_rate20);
    setTabOrder(m_rate20, m_ok);
}

NumericEntry* PeriodicSetupPanel::percentField(const char* name) {
    auto* field = new NumericEntry(NumericEntry::Kind::Double, this);
    field->setObjectName(QString::fromLatin1(name));
    field->setMask(DisplayMask::ThreeDecimals);
    field->setMinimum(0);
    field->setMaximum(kMaxPercent);
    return field;
}

void PeriodicSetupPanel::showValues() {
    // The fields show the values without writing them back: a stored value beyond a field's
    // limits stays the window's value until the user changes the field.
    const PeriodicSetup values = m_setup;
    const std::pair<NumericEntry*, double> shown[] = {{m_employeeUif, values.employeeUIF},
                                                      {m_employerUif, values.employerUIF},
                                                      {m_uifLimit, values.uifLimit},
                                                      {m_skillLevy, values.skillLevy}};
    for (const auto& [field, value] : shown) {
        const QSignalBlocker quiet(field);
        field->setValue(value);
    }
    if (values.taIncRate8020 == kRate80)
        m_rate80->setChecked(true);
    else if (values.taIncRate8020 == kRate20)
        m_rate20->setChecked(true);
}

void PeriodicSetupPanel::focusFirstField() {
    m_employeeUif->setFocus();
}

double PeriodicSetupPanel::uifLimitAsTyped() const {
    return std::clamp(m_uifLimit->textValue(), m_uifLimit->minimum(), m_uifLimit->maximum());
}
