#include "app/frmDisclaimerYesNo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmDisclaimerYesNo::frmDisclaimerYesNo(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDisclaimerYesNo");
    setWindowTitle("Orvane Computers cc Disclaimer");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    auto* text = new QLabel(
        "Orvane Computers cc gives no warranty, express or implied, for this program or for "
        "the results it gives. Orvane Computers cc is not liable for any inconvenience, loss or "
        "damage of whatever kind that arises from the performance of the program or from its "
        "results.\n\n"
        "Checking the correctness of the calculations remains the responsibility of the "
        "purchaser and the user. Orvane Computers cc is not bound to substantiate or defend "
        "results that differ from those of other parties, the South African Revenue Service "
        "included.",
        this);
    text->setObjectName("lblDisclaimer");
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* updates = new QLabel(
        "The program is changed and updated regularly. Updates are free to all users; taking "
        "them up is the responsibility of the purchaser and the user.",
        this);
    updates->setObjectName("lblUpdates");
    updates->setWordWrap(true);
    layout->addWidget(updates);

    m_agree = new QCheckBox(" I have read this disclaimer and I understand and agree with the "
                            "contents of this disclaimer",
                            this);
    m_agree->setObjectName("chkAgree");
    layout->addWidget(m_agree);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton("&OK", this);
    m_ok->setObjectName("cmdOK");
    m_ok->setEnabled(false);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("cmdCancel");
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The texts wrap to the width of the agreement line, and the dialog fits around them.
    const int textWidth = m_agree->sizeHint().width();
    text->setFixedWidth(textWidth);
    updates->setFixedWidth(textWidth);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_agree, &QCheckBox::toggled, m_ok, &QPushButton::setEnabled);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (!m_agree->isChecked())
            return;
        m_decision = Decision::Accepted;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_decision = Decision::Refused;
        reject();
    });
}
