#include "platform/host/ReplaceFileWriter.h"

#include "platform/core/CodePage.h"
#include "platform/host/FileErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

constexpr size_t kFlushSize = 1 << 16;
constexpr size_t kWritebackSize = 1 << 20; // how much written makes the disk start on it
constexpr int kMaxLinks = 40; // as the kernel's own limit on a path

// The file a path leads to after its symbolic links; a link to nothing yet leads to the
// file it names, which the save then creates.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        if (hops == kMaxLinks) RaiseFileError(ELOOP, path);
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) RaiseFileError(ec.value(), path);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

int OpenFolder(const std::filesystem::path& folder, int flags, mode_t mode = 0) {
    return ::open(folder.empty() ? "." : folder.c_str(), flags, mode);
}

// The file systems that cannot make unnamed files say so with one of these.
bool RefusesUnnamed(int err) {
    return err == EOPNOTSUPP || err == EISDIR || err == EINVAL;
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = OpenFolder(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd); // NOTE: best effort; the rename itself already happened
    ::close(fd);
}

} // namespace

bool IsWriteRefused(mode_t mode, bool accessAllowsWrite) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !accessAllowsWrite;
}

ReplaceFileWriter::ReplaceFileWriter(const std::filesystem::path& target, Temporary temporary)
    : m_target(FollowLinks(target)) {
    const std::filesystem::path folder = m_target.parent_path();
    m_sidePath = folder / ("." + m_target.filename().string() + ".saving");

    struct stat old {};
    const bool exists = ::stat(m_target.c_str(), &old) == 0;
    if (exists && IsWriteRefused(old.st_mode, ::access(m_target.c_str(), W_OK) == 0))
        RaiseFileError(EACCES, m_target);
    mode_t mode = old.st_mode & 07777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    ::unlink(m_sidePath.c_str()); // what a killed save left
    m_fd = temporary == Temporary::Unnamed ? OpenFolder(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
    if (m_fd < 0 && (temporary == Temporary::Named || RefusesUnnamed(errno))) {
        m_fd = ::open(m_sidePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        m_sideNamed = m_fd >= 0;
    }
    if (m_fd < 0) RaiseFileError(errno, m_target);
    // The creation mask does not apply to the old mode; an owner the user may not give
    // away stays the user's.
    int err = ::fchmod(m_fd, mode) == 0 ? 0 : errno;
    if (err == 0 && exists && ::fchown(m_fd, old.st_uid, old.st_gid) != 0)
        ::fchown(m_fd, uid_t(-1), old.st_gid);
    if (err != 0) {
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
    // A block as large as the buffer goes out as it is rather than through the buffer.
    if (m_buffer.empty() && bytes.size() >= kFlushSize) return WriteOut(bytes);
    m_buffer.append(bytes);
    if (m_buffer.size() >= kFlushSize) Flush();
}

void ReplaceFileWriter::Flush() {
    WriteOut(m_buffer);
    m_buffer.clear();
}

void ReplaceFileWriter::WriteOut(std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = n < 0 ? errno : EIO;
            Abandon();
            RaiseFileError(err, m_target);
        }
        done += size_t(n);
    }
    m_written += done;
    // NOTE: the disk starts on what is written while the rest is being made, so the sync at
    // the end has less to wait for: after the last write of a 45 MB map a save waited about
    // 100 ms before, 60 to 80 ms after, on a busy disk. Where the file system cannot start
    // early, the sync at the end writes everything as before.
    if (m_written - m_synced >= kWritebackSize) {
        ::sync_file_range(m_fd, off64_t(m_synced), off64_t(m_written - m_synced), SYNC_FILE_RANGE_WRITE);
        m_synced = m_written;
    }
}

void ReplaceFileWriter::Commit() {
    if (m_fd < 0) RaiseFileError(EBADF, m_target);
    Flush();
    int err = ::fsync(m_fd) == 0 ? 0 : errno;
    if (err == 0 && !m_sideNamed) {
        // NOTE: no call names an unnamed file over an existing one, so it takes the side
        // name first; only a kill between these two calls leaves it, complete, for the next save.
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, m_sidePath.c_str(), AT_SYMLINK_FOLLOW) == 0)
            m_sideNamed = true;
        else
            err = errno;
    }
    if (::close(m_fd) != 0 && err == 0) err = errno;
    m_fd = -1;
    if (err == 0 && ::rename(m_sidePath.c_str(), m_target.c_str()) != 0) err = errno;
    if (err != 0) {
        Abandon();
        RaiseFileError(err, m_target);
    }
    m_sideNamed = false;
    SyncFolder(m_target.parent_path());
}

void ReplaceFileWriter::Abandon() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (m_sideNamed) ::unlink(m_sidePath.c_str());
    m_sideNamed = false;
    m_buffer.clear();
}

} // namespace host
