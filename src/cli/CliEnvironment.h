#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

/// Where trelvan-calc runs: its program folder (Settings.db, Crysprin.db and the report files
/// lie there) and its output streams.
struct CliEnvironment {
    std::filesystem::path programDir;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
    /// The notices of the run (an unusable settings database), held until its outputs are
    /// written (CliOutput::notice); none: each goes to `err` at once.
    std::vector<std::string>* notices = nullptr;
};
