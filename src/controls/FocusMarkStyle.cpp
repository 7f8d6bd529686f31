/*
 * Wraps the Fusion style and draws its own focus frame on buttons. The frame is reached by two
 * ways: drawPrimitive() replaces the focus rectangle a button asks for, and drawControl() adds the
 * frame to a push button after the base style has painted it. Both need State_KeyboardFocusChange
 * and end in drawMark().
 */
#include "controls/FocusMarkStyle.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

/// Whether the option is a button or an option with the focus, reached by the keyboard.
bool showsKeyboardFocus(const QStyleOption* option, const QWidget* widget) {
    return option && qobject_cast<const QAbstractButton*>(widget) &&
           option->state.testFlag(QStyle::State_HasFocus) &&
           option->state.testFlag(QStyle::State_KeyboardFocusChange);
}

} // namespace

// QProxyStyle takes ownership of the style passed to it.
FocusMarkStyle::FocusMarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    // Returning without the base call keeps Fusion's own mark off buttons, also when no frame is
    // due; other widgets still get it.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget)) {
        if (option->state.testFlag(State_KeyboardFocusChange))
            drawMark(option, option->rect, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && showsKeyboardFocus(option, widget))
        drawMark(option, subElementRect(SE_PushButtonFocusRect, option, widget), painter);
}

void FocusMarkStyle::drawMark(const QStyleOption* option, const QRect& rect, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(option->palette.color(QPalette::WindowText), kMarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen straddles the outline: inset by half its width so the whole mark lies in `rect`.
    const int inset = kMarkWidth / 2;
    // For a rect 20 pixels wide from 0, the outline runs from 1 to 19, and the pen covers 0 to 2
    // and 18 to 20.
    painter->drawRect(rect.adjusted(inset, inset, -inset, -inset));
    painter->restore();
}
