#include "platform/host/LineReader.h"

namespace host {

bool LineReader::Next(std::string_view& line) {
    if (AtEnd()) return false;
    size_t end = m_bytes.find('\r', m_pos);
    if (end == std::string_view::npos) end = m_bytes.size();
    line = m_bytes.substr(m_pos, end - m_pos);
    m_pos = end + 1;
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n') ++m_pos;
    return true;
}

} // namespace host
