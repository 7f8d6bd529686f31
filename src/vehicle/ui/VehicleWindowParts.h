#pragma once

#include "common/DisplayMask.h"

#include <QString>

class DateEntry;
class NumericEntry;
class PrintFrame;
class QFrame;
class QLabel;
class QWidget;

/// The small pieces the two vehicle windows are built from: plain labels, whole-number entry
/// fields, result fields, ruled lines, and the way a window closes its MDI frame.
namespace VehicleWindowParts {

/// A label whose text is shown as written (no markup).
QLabel* label(const QString& text, QWidget* parent, const QString& objectName = QString());

/// A whole-number input field (rand or kilometres) named `objectName`.
NumericEntry* wholeNumberField(const QString& objectName, QWidget* parent);

/// A display-only field named `objectName` showing its value through `mask`.
NumericEntry* resultField(const QString& objectName, DisplayMask mask, QWidget* parent);

/// A "dd/mm/yyyy" field named `objectName`.
DateEntry* dateField(const QString& objectName, QWidget* parent);

/// A horizontal rule (a fraction line or a sum line) of `thickness` pixels.
QFrame* horizontalRule(const QString& objectName, int thickness, QWidget* parent);

/// The vertical line between a window's inputs and its results.
QFrame* verticalRule(QWidget* parent);

/// Closes the window's MDI frame (or the window itself when it has none), so that the
/// window's own closing rules run.
void closeWindow(QWidget* window);

/// Shows the window's print frame in the middle of the window, the focus on its first button.
void presentPrintFrame(PrintFrame* frame, QWidget* window);

} // namespace VehicleWindowParts
