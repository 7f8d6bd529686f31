#pragma once

#include <cstdio>
#include <filesystem>

/// An output file written whole or not at all: the text goes to a new temporary file of a
/// unique name in the target's folder (created exclusively, so no planted link is followed)
/// and replaces the target by a rename only when commit() succeeds. Two runs writing the same
/// target each write their own temporary; the target is always one run's complete output.
/// Without commit() the temporary is removed and the target stays as it was.
class AtomicOutputFile {
public:
    /// Throws UsageError naming `option` when the temporary cannot be made.
    AtomicOutputFile(const std::filesystem::path& target, const char* option);
    ~AtomicOutputFile();
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

    std::FILE* stream() const { return m_stream; }

    /// Closes the temporary and renames it over the target. Throws UsageError when that fails
    /// (the target then stays as it was).
    void commit();

private:
    void discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    const char* m_option;
    std::FILE* m_stream = nullptr;
};
