#pragma once

#include "controls/MessageTypes.h"

#include <QString>

class MessageSink;
class QWidget;

/// The one message service of the program. Every message box goes through it, so a test can put
/// a recorder in place of the real box and no test can hang on a modal dialog.
namespace Messages {

/// Caption of a message that has no title of its own.
inline constexpr const char* kApplicationTitle = "Trelvan 2023";

/// Shows a message through the installed sink and gives back the user's choice. An empty title
/// becomes kApplicationTitle before the sink sees it.
MessageReply show(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                  MessageButtons buttons = MessageButtons::Ok);

/// Installs a sink (nullptr puts the message box back) and gives back the one it replaces
/// (nullptr when that was the message box). The sink is not owned.
MessageSink* setSink(MessageSink* sink);

/// The installed sink, nullptr while the message box serves.
MessageSink* sink();

} // namespace Messages
