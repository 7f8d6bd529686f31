#pragma once

#include <filesystem>
#include <optional>
#include <sys/types.h>

/// A file as the system knows it: its device and inode. Two names lead to the same file (through
/// symbolic links, hard links or relative paths) exactly when their identities are equal.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity&) const = default;

    /// The file a name leads to, links followed; none when it leads nowhere.
    static std::optional<FileIdentity> of(const std::filesystem::path& name);
    /// The file an open descriptor reads or writes; none when it is not a regular file (a
    /// terminal or a pipe is never the same file as an output).
    static std::optional<FileIdentity> ofRegularDescriptor(int descriptor);
};
