#include "storage/OutputFile.h"

#include "storage/OutputFailure.h"
#include "storage/OutputTarget.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using OutputTarget::kLinkRefusal;

OutputFailure failure(int cause) {
    return OutputFailure(std::strerror(cause != 0 ? cause : EIO));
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
}

void OutputFile::openTemporary(const struct stat* replaced) {
    std::filesystem::path folder = m_target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / ("." + m_target.filename().string() + ".XXXXXX")).string();
    // mkstemp creates the file with O_CREAT | O_EXCL: it never opens an existing file or link.
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        throw failure(errno);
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

void OutputFile::commit() {
    errno = 0;
    bool written = std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    int cause = errno;
    // A temporary must be on the disk before it takes the target's place; a device or a FIFO
    // has nothing to sync.
    if (written && !m_temporary.empty() && ::fsync(::fileno(m_stream)) != 0) {
        written = false;
        cause = errno;
    }
    if (std::fclose(m_stream) != 0 && written) {
        written = false;
        cause = errno;
    }
    m_stream = nullptr;
    if (!written) {
        discard();
        throw failure(cause);
    }
    if (m_temporary.empty())
        return;
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        cause = errno;
        discard();
        throw failure(cause);
    }
    m_temporary.clear();
}

void OutputFile::discard() {
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}
