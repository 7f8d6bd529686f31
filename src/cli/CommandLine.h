#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The options of one trelvan-calc command: "--name value" or "--name=value" pairs, and flags
/// ("--name" alone, which take no value), each name at most once. Anything else is refused with
/// a UsageError.
class CommandLine {
public:
    /// Reads the arguments that follow the command word. Names are kept without dashes.
    /// `allowed` lists the option names the command knows that take a value, `flags` those
    /// that take none ("--explain"; "--explain=yes" is refused).
    CommandLine(const std::vector<std::string>& arguments, std::string_view command,
                const std::vector<std::string_view>& allowed,
                const std::vector<std::string_view>& flags = {});

    bool has(std::string_view name) const;
    /// The option's value, if given (empty for a flag).
    std::optional<std::string> value(std::string_view name) const;
    /// The options in the order given.
    const std::vector<std::pair<std::string, std::string>>& options() const { return m_options; }

private:
    std::vector<std::pair<std::string, std::string>> m_options;
};
