#pragma once
// Replaces a file only once its new content is completely written: the content goes
// to a new file in the same folder, which is synced and then renamed over the old
// one. A writer destroyed without Commit, or a failing Commit, removes the new file
// and leaves the old one as it was.
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

class ReplaceFileWriter {
public:
    // Raises the numbered file error when the new file cannot be made (e.g. no such folder).
    explicit ReplaceFileWriter(std::filesystem::path target);
    ~ReplaceFileWriter();
    ReplaceFileWriter(const ReplaceFileWriter&) = delete;
    ReplaceFileWriter& operator=(const ReplaceFileWriter&) = delete;

    // The line in the ANSI code page and CR LF, as TextFile::Print writes it.
    void Print(std::u16string_view line);
    void Write(std::string_view bytes);

    // Raises on failure, after removing the new file; afterwards the writer takes nothing more.
    void Commit();

    [[nodiscard]] const std::filesystem::path& TemporaryPath() const { return m_tempPath; }

private:
    void Flush();
    void Abandon();

    std::filesystem::path m_target;
    std::filesystem::path m_tempPath;
    std::string m_buffer;
    int m_fd = -1;
};

} // namespace host
