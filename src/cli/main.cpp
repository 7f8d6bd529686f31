#include "cli/CliMain.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The program folder is the executable's own folder, wherever it is started from.
std::filesystem::path programFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return self.parent_path();
    return std::filesystem::absolute(argv0, error).parent_path();
}

} // namespace

int main(int argc, char** argv) {
    CliEnvironment environment;
    environment.programDir = programFolder(argc > 0 ? argv[0] : "trelvan-calc");
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return runCli(arguments, environment);
}
