#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

/// The disclaimer the user must accept once for every new version before the program can be
/// used. OK is possible only while the agreement box is ticked.
class frmDisclaimerYesNo : public QDialog {
    Q_OBJECT
public:
    enum class Decision { NotGiven, Accepted, Refused };

    explicit frmDisclaimerYesNo(QWidget* parent = nullptr);

    Decision decision() const { return m_decision; }

private:
    Decision m_decision = Decision::NotGiven;
    QCheckBox* m_agree;
    QPushButton* m_ok;
};
