/*
 * Closes the QMdiSubWindow that directly parents the form, or else the form itself.
 */
#include "controls/SubWindowClose.h"

#include <QMdiSubWindow>

namespace SubWindowClose {

void closeWhole(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        sub->close();
    else
        form->close();
}

} // namespace SubWindowClose
