/*
 * Keeps a copy of each message passed to show() and answers it without a dialog. Each recorder
 * remembers the sink it displaced, so nested recorders must be destroyed in reverse order of
 * construction.
 */
#include "controls/MessageRecorder.h"

#include "controls/Messages.h"

#include <utility>

namespace {

MessageRecorder::UnexpectedMessageHandler& unexpectedHandler() {
    static MessageRecorder::UnexpectedMessageHandler handler;
    return handler;
}

} // namespace

MessageRecorder::UnexpectedMessageHandler
MessageRecorder::setUnexpectedMessageHandler(UnexpectedMessageHandler handler) {
    return std::exchange(unexpectedHandler(), std::move(handler));
}

MessageRecorder::MessageRecorder() : m_previous(Messages::setSink(this)) {}

MessageRecorder::~MessageRecorder() {
    Messages::setSink(m_previous);
}

MessageReply MessageRecorder::show(QWidget*, MessageIcon icon, const QString& title,
                                   const QString& text, MessageButtons buttons) {
    messages.append(RecordedMessage{icon, title, text, buttons});
    // The message is appended first because the handler receives the stored copy. Nothing sets
    // m_expecting back, so one queued reply covers later messages too.
    if (!m_expecting && unexpectedHandler())
        unexpectedHandler()(messages.last());
    if (!m_replies.isEmpty())
        return m_replies.dequeue();
    const bool question =
        buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
    return question ? MessageReply::Yes : MessageReply::Ok;
}
