/*
 * Routes each message to the installed sink, or to a dialog sink when there is none. Only a plain
 * pointer is held, so a sink must be uninstalled before it is destroyed.
 */
#include "controls/Messages.h"

#include "controls/DialogMessageSink.h"

namespace Messages {
namespace {

MessageSink* g_installed = nullptr;

MessageSink& current() {
    // Constructed on the first message, even when another sink serves.
    static DialogMessageSink dialogSink;
    return g_installed ? *g_installed : dialogSink;
}

} // namespace

MessageReply show(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                  MessageButtons buttons) {
    const QString caption = title.isEmpty() ? QString::fromUtf8(kApplicationTitle) : title;
    return current().show(parent, icon, caption, text, buttons);
}

MessageSink* setSink(MessageSink* sink) {
    MessageSink* previous = g_installed;
    g_installed = sink;
    return previous;
}

MessageSink* sink() {
    return g_installed;
}

} // namespace Messages
