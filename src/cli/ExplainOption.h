#pragma once

#include "cli/CommandLine.h"
#include "cli/JsonObject.h"
#include "common/Working.h"

#include <optional>
#include <string_view>
#include <vector>

/// The --explain flag of every command: when given, the command hands its engine a working and
/// its JSON gains the key "working" with the steps; when not, the engine is handed none, so
/// nothing is allocated or formatted for it and the output is as it always was. A CSV output
/// never carries a working.
class ExplainOption {
public:
    /// The flag's name, for the flags a CommandLine accepts.
    static constexpr std::string_view kFlag = "explain";
    /// The flags of a command: --explain.
    static const std::vector<std::string_view>& flags();

    explicit ExplainOption(const CommandLine& options);

    bool asked() const { return m_working.has_value(); }
    /// The working to hand the engine: nullptr unless --explain was given.
    Working* working() { return m_working ? &*m_working : nullptr; }
    /// Adds "working" as the object's last key when --explain was given.
    void addTo(JsonObject& json) const;

private:
    std::optional<Working> m_working;
};
