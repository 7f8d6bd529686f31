/*
 * Lets the user choose whether a loan print includes the amortisation, and by year or by month.
 * The tick box governs the two options, and amortisation() reads the widgets directly, so no
 * separate copy of the choice is kept.
 */
#include "finance/ui/LoanPrintOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

LoanPrintOptions::LoanPrintOptions(QWidget* parent) : QWidget(parent) {
    m_include = new QCheckBox(QStringLiteral("Include Amortization"), this);
    m_include->setObjectName(QStringLiteral("Check1"));
    m_kinds = new QGroupBox(this);
    m_kinds->setObjectName(QStringLiteral("fraIncAmort"));
    m_annual = new QRadioButton(QStringLiteral("Annual"), m_kinds);
    m_annual->setObjectName(QStringLiteral("optAnnual"));
    m_monthly = new QRadioButton(QStringLiteral("Monthly "), m_kinds);
    m_monthly->setObjectName(QStringLiteral("optMonthly"));
    auto* kindsLayout = new QHBoxLayout(m_kinds);
    kindsLayout->addWidget(m_annual);
    kindsLayout->addWidget(m_monthly);
    // Matches the box, which starts unticked; toggled fires on a change, not for the initial
    // state.
    m_kinds->setEnabled(false);
    connect(m_include, &QCheckBox::toggled, this, [this](bool ticked) {
        m_kinds->setEnabled(ticked);
        // Ticking again returns to Annual, even if Monthly was chosen before the box was unticked.
        if (ticked)
            m_annual->setChecked(true);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_include);
    layout->addWidget(m_kinds);
}

std::optional<AmortisationKind> LoanPrintOptions::amortisation() const {
    if (!m_include->isChecked())
        return std::nullopt;
    return m_monthly->isChecked() ? AmortisationKind::Monthly : AmortisationKind::Annual;
}
