#pragma once

#include <cstdio>
#include <filesystem>

/// Where trelvan-calc runs: its program folder (Settings.db, Crysprin.db and the report files
/// lie there) and its output streams.
struct CliEnvironment {
    std::filesystem::path programDir;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};
