#pragma once

#include <string_view>

/// The help texts of trelvan-calc: one per command (`trelvan-calc CMD --help`: its usage, options
/// and their defaults, output keys and exit statuses) and the overview (`trelvan-calc --help`).
namespace CommandHelp {

/// The help of a command word ("paye"); empty for a word that is no command.
std::string_view of(std::string_view command);

/// The overview: every command's usage line, the rules all share, the exit statuses.
const char* overview();

} // namespace CommandHelp
