/*
 * Reads and writes one file through a C stream, in a mode fixed at opening. LineInput goes through
 * LineInputBytes to m_lines, which calls back into ReadChunk for more bytes; Print and Write both
 * end in WriteBytes. Reading a line or writing in the wrong mode raises, and after Close a write
 * raises while ReadChunk reports no more data.
 */
#include "platform/host/TextFile.h"

#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/host/FileErrors.h"

#include <cerrno>
#include <sys/stat.h>

namespace host {

namespace {

[[noreturn]] void RaiseBadMode() {
    core::Raise(kErrBadFileMode, u"host", u"Bad file mode");
}

} // namespace

TextFile::TextFile(const std::filesystem::path& path, OpenMode mode) : m_path(path), m_mode(mode) {
    // Binary modes keep the C library from translating line ends, so Print's CR LF reaches the
    // file unchanged.
    const char* how = mode == OpenMode::Input ? "rb" : mode == OpenMode::Output ? "wb" : "ab";
    m_file = std::fopen(path.c_str(), how);
    if (!m_file) RaiseFileError(errno, path);
    struct stat st {};
    const size_t size = ::fstat(::fileno(m_file), &st) == 0 ? size_t(st.st_size) : 0;
    m_lines = LineReader([this](char* buffer, size_t n) { return ReadChunk(buffer, n); }, size);
}

TextFile::~TextFile() {
    if (m_file) std::fclose(m_file);
}

size_t TextFile::ReadChunk(char* buffer, size_t size) {
    if (m_mode != OpenMode::Input || !m_file) return 0;
    const size_t n = std::fread(buffer, 1, size, m_file);
    // A failed read may leave errno at 0; EIO then stands in.
    if (n == 0 && std::ferror(m_file)) RaiseFileError(errno ? errno : EIO, m_path);
    return n;
}

bool TextFile::Eof() {
    return m_mode != OpenMode::Input || m_lines.AtEnd();
}

bool TextFile::LineInputBytes(std::string& line) {
    if (m_mode != OpenMode::Input) RaiseBadMode();
    return m_lines.Next(line);
}

std::u16string TextFile::LineInput() {
    std::string line;
    if (!LineInputBytes(line)) core::Raise(kErrInputPastEnd, u"host", u"Input past end of file");
    return core::AnsiToWide(line);
}

void TextFile::Print(std::u16string_view line) {
    WriteBytes(core::WideToAnsi(line) + "\r\n");
}

void TextFile::Write(std::u16string_view text) {
    WriteBytes(core::WideToAnsi(text));
}

void TextFile::WriteBytes(std::string_view bytes) {
    if (m_mode == OpenMode::Input) RaiseBadMode();
    if (!m_file) RaiseFileError(EBADF, m_path);
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) RaiseFileError(errno, m_path);
}

void TextFile::Close() {
    if (!m_file) return;
    std::FILE* file = m_file;
    // Cleared first because fclose ends the stream even when it fails; the destructor must not
    // close it again.
    m_file = nullptr;
    if (std::fclose(file) != 0) RaiseFileError(errno, m_path);
}

void Kill(const std::filesystem::path& path) {
    std::error_code ec;
    // Checked first because remove would delete an empty directory.
    if (std::filesystem::is_directory(path, ec)) RaiseFileError(EISDIR, path);
    // remove returns false without an error code when nothing was there.
    if (!std::filesystem::remove(path, ec)) RaiseFileError(ec ? ec.value() : ENOENT, path);
}

} // namespace host
