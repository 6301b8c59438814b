#pragma once
// Text-mode file input and output in the ANSI code page: the runtime's Open for
// Input / Output / Append, Line Input, Print, EOF, Close and Kill. Failures raise
// the numbered file errors of FileErrors.h.
#include "platform/host/LineReader.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

enum class OpenMode { Input, Output, Append };

class TextFile {
public:
    // Output truncates or creates; Append creates when missing and writes at the end.
    TextFile(const std::filesystem::path& path, OpenMode mode);
    ~TextFile(); // closes, ignoring errors: call Close to see them
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    [[nodiscard]] bool Eof();
    // The next line (ANSI code page to wide); error 62 past the end, 54 on an output file.
    [[nodiscard]] std::u16string LineInput();
    // The next line as it is in the file; false past the end. A read error raises.
    [[nodiscard]] bool LineInputBytes(std::string& line);

    // The text and CR LF; Write leaves the line end out. Error 54 on an input file.
    void Print(std::u16string_view line);
    void Write(std::u16string_view text);

    void Close();

private:
    size_t ReadChunk(char* buffer, size_t size);
    void WriteBytes(std::string_view bytes);

    std::filesystem::path m_path;
    OpenMode m_mode;
    LineReader m_lines{std::string_view()}; // reads the input file a chunk at a time
    std::FILE* m_file = nullptr;
};

// Deletes a file: error 53 when it does not exist.
void Kill(const std::filesystem::path& path);

} // namespace host
