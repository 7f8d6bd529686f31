/*
 * Ties F1 within the window to a click on the button and adds the key to its tool tip.
 */
#include "controls/InfoButton.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QWidget>

namespace InfoButton {

void install(QWidget* window, QAbstractButton* button) {
    button->setFocusPolicy(Qt::NoFocus);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    help->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(help, &QShortcut::activated, button, [button] {
        // click() would also work on a hidden button, so visibility has to be checked here.
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
    if (!button->toolTip().isEmpty() && !button->toolTip().endsWith(QLatin1String("(F1)")))
        button->setToolTip(button->toolTip() + QStringLiteral(" (F1)"));
}

} // namespace InfoButton
