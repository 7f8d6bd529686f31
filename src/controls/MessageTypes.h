#pragma once

// The words of a message box: which icon it shows, which buttons it offers, which one the user
// chose. Shared by the message service, its sinks and the windows that ask questions.

/// The icon beside a message's text.
enum class MessageIcon { None, Information, Warning, Error, Question };

/// The buttons a message box offers; the first one named is the default.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

/// The button the user chose.
enum class MessageReply { Ok, Cancel, Yes, No };
