#pragma once
// Replaces a file only once its new content is completely written, the way a text editor
// saves. The content goes to an unnamed file in the target's folder, which is synced and
// then given a side name beside the target and renamed over it in two quick steps, so a
// process killed while writing leaves nothing named. Where the file system has no unnamed
// files the side name is used from the start, as before. A side file an earlier killed
// save left behind is removed by the next save.
//
// A symbolic link is followed: the file it leads to is replaced, in that file's folder,
// and the link stays. The new file keeps the old one's mode and, where the user may
// give it away, its owner and group. A file the user may not write (IsWriteRefused) is
// refused with error 70 and nothing changes.
//
// A writer destroyed without Commit, or a failing Commit, leaves the old file as it was
// and no new file behind.
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace host {

// The platform's rule for writing an existing file: refused when its mode has no write
// bit at all, whoever the user is (the read-only attribute), or when the system's own
// check refuses this user (accessAllowsWrite false). The first holds for the superuser too.
[[nodiscard]] bool IsWriteRefused(mode_t mode, bool accessAllowsWrite);

class ReplaceFileWriter {
public:
    enum class Temporary { Unnamed, Named };

    // Raises the numbered file error when the new file cannot be made (e.g. no such folder)
    // or the old one may not be written. Named starts with the side name, as on a file
    // system without unnamed files.
    explicit ReplaceFileWriter(const std::filesystem::path& target, Temporary temporary = Temporary::Unnamed);
    ~ReplaceFileWriter();
    ReplaceFileWriter(const ReplaceFileWriter&) = delete;
    ReplaceFileWriter& operator=(const ReplaceFileWriter&) = delete;

    // The line in the ANSI code page and CR LF, as TextFile::Print writes it.
    void Print(std::u16string_view line);
    void Write(std::string_view bytes);

    // Raises on failure, after removing the new file; afterwards the writer takes nothing more.
    void Commit();

    // The file that is replaced: the target with its symbolic links followed.
    [[nodiscard]] const std::filesystem::path& Target() const { return m_target; }
    // Where the new file has a name before it takes the target's: "." name ".saving".
    [[nodiscard]] const std::filesystem::path& SidePath() const { return m_sidePath; }

private:
    void Flush();
    void WriteOut(std::string_view bytes);
    void Abandon();

    std::filesystem::path m_target;
    std::filesystem::path m_sidePath;
    bool m_sideNamed = false; // the side name exists and is ours
    std::string m_buffer;
    size_t m_written = 0; // bytes in the file so far
    size_t m_synced = 0;  // of them, those the disk was asked to start on
    int m_fd = -1;
};

} // namespace host
