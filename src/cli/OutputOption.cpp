#include "cli/OutputOption.h"

#include "cli/EchoText.h"
#include "cli/OutputError.h"
#include "storage/OutputTarget.h"

#include <array>
#include <unistd.h>

namespace OutputOption {
namespace {

/// Every option of a command that names a file it reads or writes.
constexpr std::array<std::string_view, 7> kFileOptions{"csv",     "cars", "settings", "report-db",
                                                       "csv-out", "out",  "pdf"};

} // namespace

void check(std::string_view option, const std::filesystem::path& target, const CommandLine& options,
           const CliEnvironment& environment) {
    std::vector<FileIdentity> kept = OutputTarget::programFiles(environment.programDir);
    for (const std::string_view name : kFileOptions) {
        const auto value = options.value(name);
        if (!value || "--" + std::string(name) == option)
            continue;
        const auto identity = *value == "-" ? FileIdentity::ofRegularDescriptor(STDIN_FILENO)
                                            : FileIdentity::of(*value);
        if (identity)
            kept.push_back(*identity);
    }
    if (const auto refusal = OutputTarget::refusal(target, kept))
        throw OutputError(std::string(option) + ": " + EchoText::quoted(target.string()) + " " +
                          *refusal);
}

std::string cannotWrite(std::string_view option, const std::filesystem::path& target,
                        const std::string& reason) {
    return std::string(option) + ": " + EchoText::quoted(target.string()) + " cannot be written (" +
           reason + ")";
}

} // namespace OutputOption
