#pragma once

#include "common/DisplayMask.h"

#include <QString>

class DateEntry;
class NumericEntry;
class QFrame;
class QWidget;

/// The small pieces the two vehicle windows are built from: whole-number entry fields, result
/// fields and ruled lines.
namespace VehicleWindowParts {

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

} // namespace VehicleWindowParts
