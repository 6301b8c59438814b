/*
 * Cuts a byte source into lines while holding one chunk. Fill asks the source for more just when
 * the chunk is used up, so AtEnd may itself read from the source.
 */
#include "platform/host/LineReader.h"

#include <algorithm>
#include <cstring>

namespace host {

LineReader::LineReader(Source source, size_t size, size_t chunkSize)
    : m_source(std::move(source)), m_chunk(std::max<size_t>(chunkSize, 1), '\0'), m_unread(size) {}

LineReader::LineReader(std::string_view bytes, size_t chunkSize)
    : LineReader(
          [bytes](char* buffer, size_t size) mutable {
              // The lambda's own view shrinks with each call, so it returns 0 once the text is
              // used up.
              const size_t n = std::min(size, bytes.size());
              std::memcpy(buffer, bytes.data(), n);
              bytes.remove_prefix(n);
              return n;
          },
          bytes.size(), chunkSize) {}

bool LineReader::Fill() {
    if (m_pos < m_size) return true;
    m_pos = 0;
    m_size = m_source(m_chunk.data(), m_chunk.size());
    // The minimum keeps the count from wrapping below zero when the given size was 0 or too small.
    m_unread -= std::min(m_unread, m_size);
    return m_size > 0;
}

bool LineReader::AtEnd() {
    return !Fill();
}

bool LineReader::Next(std::string& line) {
    line.clear();
    if (!Fill()) return false;
    do {
        const char* begin = m_chunk.data() + m_pos;
        const char* end = static_cast<const char*>(std::memchr(begin, '\r', m_size - m_pos));
        if (!end) {
            if (line.size() >= m_chunk.size()) line.reserve(line.size() + (m_size - m_pos) + m_unread);
            line.append(begin, m_size - m_pos);
            m_pos = m_size;
            continue;
        }
        line.append(begin, size_t(end - begin));
        m_pos = size_t(end - m_chunk.data()) + 1;
        // The carriage return may be the chunk's last byte, so Fill runs before the look at the
        // next one: "a\r" then "\nb" still gives "a" and "b".
        if (Fill() && m_chunk[m_pos] == '\n') ++m_pos;
        return true;
    } while (Fill());
    return true;
}

} // namespace host
