#include "vehicle/ui/VehicleWindowParts.h"

#include "controls/DateEntry.h"
#include "controls/NumericEntry.h"

#include <QFrame>

namespace VehicleWindowParts {

NumericEntry* resultField(const QString& objectName, DisplayMask mask, QWidget* parent) {
    auto* field = new NumericEntry(NumericEntry::Kind::Double, parent);
    field->setObjectName(objectName);
    field->setMask(mask);
    field->setResultField(true);
    field->setFixedWidth(110);
    return field;
}

DateEntry* dateField(const QString& objectName, QWidget* parent) {
    auto* field = new DateEntry(parent);
    field->setObjectName(objectName);
    field->setFixedWidth(110);
    return field;
}

QFrame* horizontalRule(const QString& objectName, int thickness, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(objectName);
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(thickness);
    line->setStyleSheet(QStringLiteral("background-color: black;"));
    return line;
}

} // namespace VehicleWindowParts
