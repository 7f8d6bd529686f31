#include "cli/ExplainOption.h"

const std::vector<std::string_view>& ExplainOption::flags() {
    static const std::vector<std::string_view> kFlags{kFlag};
    return kFlags;
}

ExplainOption::ExplainOption(const CommandLine& options) {
    if (options.has(kFlag))
        m_working.emplace();
}

void ExplainOption::addTo(JsonObject& json) const {
    if (m_working)
        json.add("working", *m_working);
}
