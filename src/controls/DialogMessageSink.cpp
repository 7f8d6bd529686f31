/*
 * Turns a request made in the program's own message enums into a modal box, and the box's result
 * back into a MessageReply. show() maps the icon and buttons to Qt's values and runs the box with
 * exec(), so the caller waits until it is closed. A result that is none of the four buttons
 * handled goes through closedReply().
 */
#include "controls/DialogMessageSink.h"

#include "controls/AnchoredMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    // The switch has no default case, so a compiler can warn when an enumerator is added; a value
    // outside the list ends here.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The reply when the box is closed without a button (Escape, the close box): the escape button
// the box would choose itself.
MessageReply closedReply(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageReply::Ok;
    case MessageButtons::YesNo:
        return MessageReply::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageReply::Cancel;
    }
    return MessageReply::Cancel;
}

} // namespace

MessageReply DialogMessageSink::show(QWidget* parent, MessageIcon icon, const QString& title,
                                     const QString& text, MessageButtons buttons) {
    // With no parent given, the active window stands in. That can be null too, and the box then
    // has no anchor.
    AnchoredMessageBox box(boxIcon(icon), title, text, boxButtons(buttons),
                           parent ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const bool yesFirst =
        buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
    // The sets with Yes hold no Ok button, so each kind needs a default that is really in the box.
    box.setDefaultButton(yesFirst ? QMessageBox::Yes : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageReply::Ok;
    case QMessageBox::Cancel:
        return MessageReply::Cancel;
    case QMessageBox::Yes:
        return MessageReply::Yes;
    case QMessageBox::No:
        return MessageReply::No;
    default:
        return closedReply(buttons);
    }
}
