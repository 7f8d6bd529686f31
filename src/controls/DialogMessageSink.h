#pragma once

#include "controls/MessageSink.h"

/// The program's own message sink: a modal QMessageBox with the icon, caption, plain text and
/// buttons asked for, centred over the window that asked. The text is never read as markup, so
/// typed text shows as typed.
class DialogMessageSink : public MessageSink {
public:
    MessageReply show(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                      MessageButtons buttons) override;
};
