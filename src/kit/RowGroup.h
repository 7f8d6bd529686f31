#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

/// Rows of a window that are enabled, shown or hidden together: every widget of them, the
/// label, the "R", the field and its unit. RowGrid collects the rows made while the group is
/// given to it (RowGrid::collectInto).
class RowGroup {
public:
    void add(QWidget* widget) { m_widgets.emplace_back(widget); }
    void setEnabled(bool enabled) const;
    void setVisible(bool visible) const;
    bool isEmpty() const { return m_widgets.empty(); }

private:
    std::vector<QPointer<QWidget>> m_widgets;
};
