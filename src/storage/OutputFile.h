#pragma once

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

/// An output file written the way the standard tools write one, the same for every output of the
/// program:
/// - a regular file (or no file yet) is written whole or not at all: the text goes to a new
///   temporary of a unique name in the target's folder (created exclusively, so no planted link
///   is followed) and replaces the target by a rename on commit(); a replaced file keeps its
///   permissions (and, where the system allows, its owner), a new one follows the umask;
/// - an existing file that is not a regular file (a device, a FIFO, a terminal, also through a
///   link such as /dev/stdout) is written in place and never replaced;
/// - a symbolic link that leads to a regular file or nowhere is refused: it is neither followed
///   (a planted link would lead the output over another file) nor replaced (/dev/stdout with the
///   standard output redirected to a file is such a link);
/// - a folder is refused.
/// Without commit() a temporary is removed and the target stays as it was.
class OutputFile {
public:
    /// Throws OutputFailure when the target is a folder or a link to a regular file, or cannot be
    /// opened.
    explicit OutputFile(const std::filesystem::path& target);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::FILE* stream() const { return m_stream; }

    /// Finishes the output: flushes it, and puts a temporary in the target's place. Throws
    /// OutputFailure when anything fails (a full disk, a full device); a replaced target then
    /// stays as it was.
    void commit();

private:
    void openInPlace();
    void openTemporary(const struct stat* replaced);
    void discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary; ///< empty when the target is written in place
    std::FILE* m_stream = nullptr;
};
