#pragma once

#include "kit/CheckPanel.h"

/// The information panel of the period tax checks (`fraInfo_One`, "General Information"): what
/// the salary/remuneration should hold and how retirement fund contributions are treated. Its
/// "&OK" (`cmdOK_Info_One`) hides it.
class PeriodicInfoPanel : public CheckPanel {
    Q_OBJECT
public:
    explicit PeriodicInfoPanel(QWidget* parent);
};
