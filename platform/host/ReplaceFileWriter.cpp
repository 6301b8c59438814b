#include "platform/host/ReplaceFileWriter.h"

#include "platform/core/CodePage.h"
#include "platform/host/FileErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace host {

namespace {

constexpr size_t kFlushSize = 1 << 16;

// A new file gets the mode the old one had, or the usual mode of a created file.
mode_t ModeFor(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd); // NOTE: best effort; the rename itself already happened
    ::close(fd);
}

} // namespace

ReplaceFileWriter::ReplaceFileWriter(std::filesystem::path target) : m_target(std::move(target)) {
    std::filesystem::path folder = m_target.parent_path();
    std::string pattern = (folder / ("." + m_target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0) RaiseFileError(errno, m_target);
    m_tempPath = name.data();
    if (::fchmod(m_fd, ModeFor(m_target)) != 0) {
        int err = errno;
        Abandon();
        RaiseFileError(err, m_target);
    }
}

ReplaceFileWriter::~ReplaceFileWriter() {
    Abandon();
}

void ReplaceFileWriter::Print(std::u16string_view line) {
    Write(core::WideToAnsi(line) + "\r\n");
}

void ReplaceFileWriter::Write(std::string_view bytes) {
    if (m_fd < 0) RaiseFileError(EBADF, m_target);
    m_buffer.append(bytes);
    if (m_buffer.size() >= kFlushSize) Flush();
}

void ReplaceFileWriter::Flush() {
    size_t done = 0;
    while (done < m_buffer.size()) {
        ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = n < 0 ? errno : EIO;
            Abandon();
            RaiseFileError(err, m_target);
        }
        done += size_t(n);
    }
    m_buffer.clear();
}

void ReplaceFileWriter::Commit() {
    if (m_fd < 0) RaiseFileError(EBADF, m_target);
    Flush();
    int err = ::fsync(m_fd) == 0 ? 0 : errno;
    if (::close(m_fd) != 0 && err == 0) err = errno;
    m_fd = -1;
    if (err == 0 && ::rename(m_tempPath.c_str(), m_target.c_str()) != 0) err = errno;
    if (err != 0) {
        Abandon();
        RaiseFileError(err, m_target);
    }
    m_tempPath.clear();
    SyncFolder(m_target.parent_path());
}

void ReplaceFileWriter::Abandon() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_tempPath.empty()) ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
    m_buffer.clear();
}

} // namespace host
