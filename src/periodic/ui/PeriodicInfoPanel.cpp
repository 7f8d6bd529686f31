#include "periodic/ui/PeriodicInfoPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTextWidth = 420;

const char* const kInformation =
    "The salary/remuneration should include taxable fringe benefits such as the company car "
    "benefit, but no travel allowance and no employer's contributions to a retirement fund.\n\n"
    "The employer's contributions to a pension, provident or retirement annuity fund are a "
    "taxable fringe benefit: the calculation adds them to the employee's income.\n\n"
    "The employer's and the employee's contributions to pension, provident and retirement "
    "annuity funds are deductible up to the lesser of the contributions and 27.5% of "
    "remuneration, with a cap of R350,000 a year.";

} // namespace

PeriodicInfoPanel::PeriodicInfoPanel(QWidget* parent)
    : CheckPanel(QStringLiteral("General Information"), parent) {
    setObjectName(QStringLiteral("fraInfo_One"));

    auto* text = new QLabel(QString::fromLatin1(kInformation), this);
    text->setObjectName(QStringLiteral("lblInfo_One"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFixedWidth(kTextWidth);
    content()->addWidget(text);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK_Info_One"));
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    setConfirmButton(ok);
    connect(this, &CheckPanel::cancelled, this, &QWidget::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    content()->addLayout(buttons);
}
