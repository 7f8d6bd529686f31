#pragma once

#include "controls/MessageSink.h"
#include "controls/RecordedMessage.h"

#include <QList>
#include <QQueue>

/// A message sink for tests: while it lives, every message of the program is recorded here
/// instead of being shown, and answered from a queue of scripted replies. When the queue is
/// empty the answer is the box's default button (Ok, or Yes for a Yes/No question), as if the
/// user had pressed Enter. Installs itself on construction and puts the previous sink back on
/// destruction, so recorders nest.
class MessageRecorder : public MessageSink {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    MessageReply show(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                      MessageButtons buttons) override;

    /// The next message is answered with `reply` (replies are used in the order queued).
    void queueReply(MessageReply reply) { m_replies.enqueue(reply); }

    /// Text of the last message recorded, empty when there was none.
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }

    /// Every message shown while this recorder was installed, oldest first.
    QList<RecordedMessage> messages;

private:
    MessageSink* m_previous;
    QQueue<MessageReply> m_replies;
};
