#pragma once

#include <QProxyStyle>

/// The program's look: the Fusion style, with the keyboard focus on a button or an option
/// (push button, option button, tick box) drawn as a clear dark frame two pixels wide. Fusion's
/// own mark is a faint blue tint that all but vanishes on the cyan print frame and the other
/// coloured panels, so a clerk working by keyboard could not see which button Space presses.
/// As in Fusion, the mark shows once the keyboard has moved the focus in the window.
class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    /// The width of the mark, in pixels.
    static constexpr int kMarkWidth = 2;

    FocusMarkStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    /// Draws the mark inside `rect` in the option's text colour.
    static void drawMark(const QStyleOption* option, const QRect& rect, QPainter* painter);
};
