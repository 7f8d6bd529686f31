#pragma once

#include "common/DisplayMask.h"

#include <QString>

class DateEntry;
class NumericEntry;
class QFrame;
class QWidget;

/// The small pieces the two vehicle windows build beside their rows: result fields, date fields
/// and ruled lines.
namespace VehicleWindowParts {

/// A display-only field named `objectName` showing its value through `mask`.
NumericEntry* resultField(const QString& objectName, DisplayMask mask, QWidget* parent);

/// A "dd/mm/yyyy" field named `objectName`.
DateEntry* dateField(const QString& objectName, QWidget* parent);

/// A horizontal rule (a fraction line or a sum line) of `thickness` pixels.
QFrame* horizontalRule(const QString& objectName, int thickness, QWidget* parent);

} // namespace VehicleWindowParts
