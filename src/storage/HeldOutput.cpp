#include "storage/HeldOutput.h"

#include "storage/OutputFailure.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/sendfile.h>
#include <unistd.h>
#include <vector>

namespace {

OutputFailure failure(int cause) {
    return OutputFailure(std::strerror(cause != 0 ? cause : EIO));
}

/// A file with no name in `folder`: O_TMPFILE where the file system has it, else a unique
/// name removed at once.
int unnamedFile(const std::string& folder) {
    const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unnamed >= 0)
        return unnamed;
    std::string pattern = folder + "/.trelvan-calc-held.XXXXXX";
    const int named = ::mkstemp(pattern.data());
    if (named >= 0)
        ::unlink(pattern.c_str());
    return named;
}

} // namespace

HeldOutput::HeldOutput() {
    const char* folder = std::getenv("TMPDIR");
    const int descriptor = unnamedFile(folder && *folder ? folder : "/tmp");
    if (descriptor < 0)
        throw failure(errno);
    m_stream = ::fdopen(descriptor, "w+b");
    if (!m_stream) {
        const int cause = errno;
        ::close(descriptor);
        throw failure(cause);
    }
}

HeldOutput::~HeldOutput() {
    if (m_stream)
        std::fclose(m_stream);
}

void HeldOutput::release(std::FILE* out) {
    errno = 0;
    if (std::fflush(m_stream) != 0 || std::fseek(m_stream, 0, SEEK_SET) != 0)
        throw failure(errno);
    // The kernel copies from file to file (a pipe, a device) without the text passing through
    // here; a stream without a descriptor, or a target sendfile cannot take, is copied below.
    const int target = ::fileno(out);
    if (target >= 0 && std::fflush(out) == 0) {
        const int held = ::fileno(m_stream);
        const off_t size = ::lseek(held, 0, SEEK_END);
        off_t offset = 0;
        while (size > 0 && offset < size) {
            const ssize_t sent =
                ::sendfile(target, held, &offset, static_cast<std::size_t>(size - offset));
            if (sent > 0)
                continue;
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent < 0 && offset == 0 && (errno == EINVAL || errno == ENOSYS))
                break; // not a target sendfile writes: copied below
            throw failure(sent < 0 ? errno : EIO);
        }
        if (size >= 0 && offset == size)
            return;
        if (std::fseek(m_stream, 0, SEEK_SET) != 0)
            throw failure(errno);
    }
    std::vector<char> chunk(std::size_t{1} << 20);
    for (;;) {
        const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), m_stream);
        if (read > 0 && std::fwrite(chunk.data(), 1, read, out) != read)
            throw failure(errno);
        if (read < chunk.size())
            break;
    }
    if (std::ferror(m_stream))
        throw failure(errno);
    if (std::fflush(out) != 0 || std::ferror(out))
        throw failure(errno);
}
