#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>

/// An output file written the way the standard tools write one, the same for every output of the
/// program:
/// - a regular file (or no file yet) is written whole or not at all: the text goes to a new
///   temporary of a unique name in the target's folder (created exclusively, so no planted link
///   is followed) and replaces the target by a rename on commit(); a replaced file keeps its
///   permissions (and, where the system allows, its owner), a new one follows the umask;
/// - the temporary is named `.NAME.trelvan-partial.XXXXXX` beside the target NAME and held
///   locked while it is written: one left behind by a run that was killed is removed by the
///   next output to the same target (a temporary still locked belongs to a run under way and
///   is left to it);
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
    /// Writes the text to stream(); a failure (a full device) shows at commit(), with its cause.
    void write(std::string_view text);
    /// True for a device or a FIFO, written in place: what goes to it cannot be taken back.
    bool writesInPlace() const { return m_inPlace; }

    /// Finishes the output: flushes it, and puts a temporary in the target's place. Throws
    /// OutputFailure when anything fails (a full disk, a full device); a replaced target then
    /// stays as it was.
    void commit();
    /// commit() in two steps, for a run of several outputs that replaces none until all are
    /// written: finishWriting() flushes and syncs the text (throws OutputFailure, the target
    /// untouched), replaceTarget() then puts a temporary in the target's place (throws
    /// OutputFailure when the rename fails).
    void finishWriting();
    void replaceTarget();

    /// The prefix of the temporaries of a target's name ("." NAME ".trelvan-partial.").
    static std::string temporaryPrefix(const std::filesystem::path& target);

private:
    void openInPlace();
    void openTemporary(const struct stat* replaced);
    void discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary; ///< empty when the target is written in place
    std::FILE* m_stream = nullptr;
    bool m_written = false; ///< finishWriting() succeeded
    bool m_inPlace = false;
    int m_writeError = 0; ///< the cause of the first write() that failed
};
