#pragma once

#include "controls/MessageSink.h"
#include "controls/RecordedMessage.h"

#include <QList>
#include <QQueue>

#include <functional>

/// A message sink for tests: while it lives, every message of the program is recorded here
/// instead of being shown, and answered from a queue of scripted replies. When the queue is
/// empty the answer is the box's default button (Ok, or Yes for a Yes/No question), as if the
/// user had pressed Enter. Installs itself on construction and puts the previous sink back on
/// destruction, so recorders nest.
///
/// A message the test did not say it expects (expectMessages(), or a queued reply) is a fault:
/// it is still recorded and answered, and handed to the unexpected-message handler, which the
/// test program sets to fail the running test.
class MessageRecorder : public MessageSink {
public:
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    MessageReply show(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                      MessageButtons buttons) override;

    /// The next message is answered with `reply` (replies are used in the order queued). A
    /// queued reply says the test expects messages.
    void queueReply(MessageReply reply) {
        m_replies.enqueue(reply);
        m_expecting = true;
    }

    /// Says the test expects messages from here on (and will look at them).
    void expectMessages() { m_expecting = true; }
    bool expectsMessages() const { return m_expecting; }

    /// What is done with a message no test said it expects; empty: nothing. Gives back the
    /// handler it replaces.
    using UnexpectedMessageHandler = std::function<void(const RecordedMessage&)>;
    static UnexpectedMessageHandler setUnexpectedMessageHandler(UnexpectedMessageHandler handler);

    /// Text of the last message recorded, empty when there was none.
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }

    /// Every message shown while this recorder was installed, oldest first.
    QList<RecordedMessage> messages;

private:
    MessageSink* m_previous;
    QQueue<MessageReply> m_replies;
    bool m_expecting = false;
};
