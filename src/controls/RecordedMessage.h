#pragma once

#include "controls/MessageTypes.h"

#include <QString>

/// One message as the message service was asked to show it, kept by MessageRecorder.
struct RecordedMessage {
    MessageIcon icon = MessageIcon::None;
    QString title; ///< the caption as shown: an empty title has become the program's name
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
};
