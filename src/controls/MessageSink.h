#pragma once

#include "controls/MessageTypes.h"

#include <QString>

class QWidget;

/// Where the message service sends a message: a real message box in the program, a recorder in
/// the tests. Installed through Messages::setSink.
class MessageSink {
public:
    virtual ~MessageSink() = default;

    /// Shows one message and gives back the button the user chose.
    virtual MessageReply show(QWidget* parent, MessageIcon icon, const QString& title,
                              const QString& text, MessageButtons buttons) = 0;

protected:
    MessageSink() = default;
    MessageSink(const MessageSink&) = default;
    MessageSink& operator=(const MessageSink&) = default;
};
