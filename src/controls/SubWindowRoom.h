#pragma once

#include <QRect>
#include <QSize>

class QWidget;

/// Where a calculator window may lie, and keeping it there: the main window's area when it is
/// one of its child windows, else the screen.
namespace SubWindowRoom {

/// The room of the window (a calculator, or the child window that frames it), in the
/// coordinates its frame is moved in.
QRect of(const QWidget* window);

/// How much wider and higher than its room the window (with its frame in the main window) would
/// be at the size its layout wants; zero where it fits.
QSize lacking(const QWidget* window);

/// Moves the child window that frames `window` left and up as far as it must to lie inside
/// its room; nothing for a window outside the main window.
void keepInside(QWidget* window);

/// Scrolls the main window's area so that `part` (a panel of a calculator in one of its child
/// windows) lies inside it, its left and top edges first where it is larger than the area;
/// nothing for a window outside the main window.
void bringIntoSight(QWidget* part);

} // namespace SubWindowRoom
