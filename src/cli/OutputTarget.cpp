#include "cli/OutputTarget.h"

#include "cli/EchoText.h"
#include "cli/UsageError.h"

#include <string>

namespace OutputTarget {
namespace {

/// True when both names lead to the same file, through links and relative paths alike.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error))
        return std::filesystem::equivalent(a, b, error) && !error;
    const std::filesystem::path left = std::filesystem::weakly_canonical(a, error);
    if (error)
        return false;
    const std::filesystem::path right = std::filesystem::weakly_canonical(b, error);
    return !error && left == right;
}

} // namespace

void refuseOwnFiles(std::string_view option, const std::filesystem::path& target,
                    const CliEnvironment& environment,
                    const std::vector<std::filesystem::path>& otherFiles) {
    std::vector<std::filesystem::path> kept{environment.programDir / "Settings.db",
                                            environment.programDir / "Crysprin.db"};
    kept.insert(kept.end(), otherFiles.begin(), otherFiles.end());
    for (const std::filesystem::path& file : kept) {
        if (!file.empty() && sameFile(target, file))
            throw UsageError(std::string(option) + ": " + EchoText::quoted(target.string()) +
                             " is a file the program reads; choose another output file");
    }
}

} // namespace OutputTarget
