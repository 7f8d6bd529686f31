#include "cli/AtomicOutputFile.h"

#include "cli/EchoText.h"
#include "cli/UsageError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string cannotWrite(const char* option, const std::filesystem::path& target,
                        const std::string& why) {
    return std::string(option) + ": " + EchoText::quoted(target.string()) + " cannot be written (" +
           why + ")";
}

} // namespace

AtomicOutputFile::AtomicOutputFile(const std::filesystem::path& target, const char* option)
    : m_target(target), m_option(option) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkstemp creates the file with O_CREAT | O_EXCL: it never opens an existing file or link.
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        throw UsageError(cannotWrite(option, target, std::strerror(errno)));
    m_temporary = pattern;
    m_stream = ::fdopen(descriptor, "wb");
    if (!m_stream) {
        const int cause = errno;
        ::close(descriptor);
        discard();
        throw UsageError(cannotWrite(option, target, std::strerror(cause)));
    }
}

AtomicOutputFile::~AtomicOutputFile() {
    discard();
}

void AtomicOutputFile::commit() {
    bool written = std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    written = ::fsync(::fileno(m_stream)) == 0 && written;
    const int cause = errno;
    written = std::fclose(m_stream) == 0 && written;
    m_stream = nullptr;
    if (!written) {
        discard();
        throw UsageError(cannotWrite(m_option, m_target, std::strerror(cause ? cause : EIO)));
    }
    // The temporary is made readable as an ordinary new file would be (mkstemp gives 0600).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    std::error_code error;
    std::filesystem::permissions(m_temporary, static_cast<std::filesystem::perms>(0666 & ~mask),
                                 error);
    std::filesystem::rename(m_temporary, m_target, error);
    if (error) {
        discard();
        throw UsageError(cannotWrite(m_option, m_target, error.message()));
    }
    m_temporary.clear();
}

void AtomicOutputFile::discard() {
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    if (!m_temporary.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_temporary, ignored);
        m_temporary.clear();
    }
}
