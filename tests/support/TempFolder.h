/*
 * Gives a test a directory of its own for as long as a TempFolder object lives, and two helpers
 * that move whole files to and from strings. Both open files in binary mode, so comparisons see
 * the exact bytes on disk.
 */
#pragma once
// A fresh folder per test, removed with everything in it afterwards.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace support {

class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        // The process id keeps test programs that run at once apart, and the counter separates
        // folders within one process.
        m_path = std::filesystem::temp_directory_path() /
                 ("tarn-host-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // With an error_code a failed removal is not thrown, which in a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    [[nodiscard]] size_t EntryCount() const {
        return size_t(std::distance(std::filesystem::directory_iterator(m_path), {}));
    }

private:
    std::filesystem::path m_path;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace support
