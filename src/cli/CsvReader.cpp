#include "cli/CsvReader.h"

#include <cstring>

namespace {
constexpr std::size_t kBlock = std::size_t{1} << 20;
}

CsvReader::CsvReader(std::FILE* file) : m_file(file), m_buffer(kBlock) {}

bool CsvReader::fill() {
    if (m_eof)
        return false;
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_end + kBlock / 2 > m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    const std::size_t got = std::fread(m_buffer.data() + m_end, 1, m_buffer.size() - m_end, m_file);
    m_end += got;
    if (got == 0) {
        m_eof = true;
        m_readFailed = std::ferror(m_file) != 0;
        return false;
    }
    return true;
}

bool CsvReader::next(std::string_view& raw, std::vector<std::string_view>& cells) {
    std::size_t scan = m_begin;
    bool inQuotes = false;
    std::size_t lines = 0;
    while (true) {
        const char* data = m_buffer.data();
        std::size_t i = scan;
        for (; i < m_end; ++i) {
            const char c = data[i];
            if (c == '"')
                inQuotes = !inQuotes;
            else if (c == '\n') {
                if (!inQuotes)
                    break;
                ++lines;
            }
        }
        if (i < m_end || m_eof) {
            const std::size_t stop = i;
            if (m_begin == stop && stop >= m_end)
                return false; // nothing left
            std::size_t length = stop - m_begin;
            const char* start = data + m_begin;
            if (length > 0 && start[length - 1] == '\r')
                --length;
            raw = std::string_view(start, length);
            m_begin = stop < m_end ? stop + 1 : stop;
            m_recordLine = m_line + 1;
            m_line += lines + 1;
            if (m_first) {
                m_first = false;
                if (raw.substr(0, 3) == "\xEF\xBB\xBF")
                    raw.remove_prefix(3);
            }
            split(raw, cells);
            return true;
        }
        const std::size_t consumed = i - m_begin;
        if (!fill()) {
            scan = m_begin + consumed;
            continue; // m_eof is now set: hand out what is left
        }
        scan = m_begin + consumed;
    }
}

void CsvReader::split(std::string_view raw, std::vector<std::string_view>& cells) {
    cells.clear();
    if (raw.find('"') == std::string_view::npos) {
        std::size_t begin = 0;
        while (true) {
            const std::size_t comma = raw.find(',', begin);
            if (comma == std::string_view::npos) {
                cells.push_back(raw.substr(begin));
                return;
            }
            cells.push_back(raw.substr(begin, comma - begin));
            begin = comma + 1;
        }
    }
    // Quoted cells: unquote into one scratch string sized so that it never moves.
    m_unquoted.clear();
    m_unquoted.reserve(raw.size());
    std::size_t i = 0;
    while (true) {
        const std::size_t cellStart = m_unquoted.size();
        bool quoted = false;
        while (i < raw.size()) {
            const char c = raw[i];
            if (quoted) {
                if (c == '"') {
                    if (i + 1 < raw.size() && raw[i + 1] == '"') {
                        m_unquoted += '"';
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    m_unquoted += c;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                break;
            } else {
                m_unquoted += c;
            }
            ++i;
        }
        cells.emplace_back(m_unquoted.data() + cellStart, m_unquoted.size() - cellStart);
        if (i >= raw.size())
            return;
        ++i; // the comma
    }
}
