#include "storage/OutputFile.h"

#include "storage/OutputFailure.h"
#include "storage/OutputTarget.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using OutputTarget::kLinkRefusal;

OutputFailure failure(int cause) {
    return OutputFailure(std::strerror(cause != 0 ? cause : EIO));
}

constexpr std::size_t kUniqueLength = 6; // mkstemp's XXXXXX

/// Removes the temporaries of `prefix` in `folder` that no run holds any more: a run killed
/// while it wrote. One that is still locked is being written and stays.
void removeLeftovers(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() != prefix.size() + kUniqueLength || !name.starts_with(prefix))
            continue;
        const int descriptor =
            ::open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::fstat(descriptor, &opened) == 0 &&
            S_ISREG(opened.st_mode) && ::lstat(entry->path().c_str(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlink(entry->path().c_str());
        ::close(descriptor);
    }
}

/// The permissions a new file gets: read and write for all, less the umask.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

OutputFile::OutputFile(const std::filesystem::path& target) : m_target(target) {
    struct stat entry {};
    if (::lstat(target.c_str(), &entry) != 0) {
        if (errno != ENOENT)
            throw failure(errno);
        openTemporary(nullptr);
        return;
    }
    struct stat leadsTo {};
    const bool leads = ::stat(target.c_str(), &leadsTo) == 0;
    if (leads && S_ISDIR(leadsTo.st_mode))
        throw OutputFailure("it is a folder, not a file");
    if (leads && !S_ISREG(leadsTo.st_mode)) {
        openInPlace();
        return;
    }
    // A link to a regular file (or to nowhere) is neither followed nor replaced: a planted link
    // must not lead the output over another file, and /dev/stdout must stay what it is.
    if (S_ISLNK(entry.st_mode))
        throw OutputFailure(kLinkRefusal);
    openTemporary(&entry); // a regular file keeps its permissions
}

OutputFile::~OutputFile() {
    discard();
}

void OutputFile::openInPlace() {
    const int descriptor = ::open(m_target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throw failure(errno);
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        throw OutputFailure("it changed while it was opened");
    }
    m_stream = ::fdopen(descriptor, "wb");
    if (!m_stream) {
        const int cause = errno;
        ::close(descriptor);
        throw failure(cause);
    }
    m_inPlace = true;
}

void OutputFile::openTemporary(const struct stat* replaced) {
    std::filesystem::path folder = m_target.parent_path();
    if (folder.empty())
        folder = ".";
    const std::string prefix = temporaryPrefix(m_target);
    removeLeftovers(folder, prefix);
    int descriptor = -1;
    std::string pattern;
    for (int attempt = 0; descriptor < 0; ++attempt) {
        pattern = (folder / (prefix + std::string(kUniqueLength, 'X'))).string();
        // mkstemp creates the file with O_CREAT | O_EXCL: it never opens an existing file or
        // link.
        descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0)
            throw failure(errno);
        // Locked for as long as it is written. Another run's removeLeftovers may have taken it
        // between its making and the lock (it was not locked yet): then it has no name any
        // more, and another is made.
        struct stat opened {};
        struct stat named {};
        const bool held = ::flock(descriptor, LOCK_EX) == 0 && ::fstat(descriptor, &opened) == 0 &&
                          ::lstat(pattern.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
                          named.st_ino == opened.st_ino;
        if (!held) {
            ::close(descriptor);
            descriptor = -1;
            if (attempt == 3)
                throw OutputFailure("its temporary file was removed while it was made");
        }
    }
    m_temporary = pattern;
    if (replaced) {
        // As the file it replaces: owner where allowed (root, or the same owner), then mode.
        [[maybe_unused]] const int owned = ::fchown(descriptor, replaced->st_uid, replaced->st_gid);
        ::fchmod(descriptor, replaced->st_mode & 07777);
    } else {
        ::fchmod(descriptor, newFileMode());
    }
    m_stream = ::fdopen(descriptor, "wb");
    if (!m_stream) {
        const int cause = errno;
        ::close(descriptor);
        discard();
        throw failure(cause);
    }
}

void OutputFile::write(std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), m_stream) != text.size() && m_writeError == 0)
        m_writeError = errno != 0 ? errno : EIO;
}

void OutputFile::commit() {
    finishWriting();
    replaceTarget();
}

void OutputFile::finishWriting() {
    if (m_written)
        return;
    errno = 0;
    bool written = std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    int cause = m_writeError != 0 ? m_writeError : errno;
    // A temporary must be on the disk before it takes the target's place; a device or a FIFO
    // has nothing to sync.
    if (written && !m_temporary.empty() && ::fsync(::fileno(m_stream)) != 0) {
        written = false;
        cause = errno;
    }
    if (m_temporary.empty() || !written) {
        if (std::fclose(m_stream) != 0 && written) {
            written = false;
            cause = errno;
        }
        m_stream = nullptr;
    }
    // A temporary stays open, and so locked, until it has taken the target's place.
    if (!written) {
        discard();
        throw failure(cause);
    }
    m_written = true;
}

void OutputFile::replaceTarget() {
    if (!m_written)
        finishWriting();
    if (m_temporary.empty())
        return;
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int cause = errno;
        discard();
        throw failure(cause);
    }
    m_temporary.clear();
    std::fclose(m_stream); // synced: nothing is left to fail
    m_stream = nullptr;
}

std::string OutputFile::temporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".trelvan-partial.";
}

void OutputFile::discard() {
    // Unnamed while still locked, so that no other run takes it for a leftover of its own.
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
}
