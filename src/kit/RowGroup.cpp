#include "kit/RowGroup.h"

void RowGroup::setEnabled(bool enabled) const {
    for (const QPointer<QWidget>& widget : m_widgets)
        if (widget)
            widget->setEnabled(enabled);
}

void RowGroup::setVisible(bool visible) const {
    for (const QPointer<QWidget>& widget : m_widgets)
        if (widget)
            widget->setVisible(visible);
}
