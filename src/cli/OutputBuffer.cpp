#include "cli/OutputBuffer.h"

#include <cerrno>

OutputBuffer::OutputBuffer(std::FILE* file, std::size_t capacity)
    : m_file(file), m_capacity(capacity) {
    m_text.reserve(capacity + capacity / 4);
}

OutputBuffer::~OutputBuffer() {
    flush();
}

bool OutputBuffer::flush() {
    errno = 0;
    if (!m_text.empty() && !m_failed) {
        if (std::fwrite(m_text.data(), 1, m_text.size(), m_file) != m_text.size())
            m_failed = true;
    }
    m_text.clear();
    if (!m_failed && std::fflush(m_file) != 0)
        m_failed = true;
    if (m_failed && m_error == 0)
        m_error = errno;
    return !m_failed;
}
