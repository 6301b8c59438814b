/*
 * Turns the text of a registration file into a Registration in one pass: each line is cut off the
 * front, trimmed, split at its first blank into keyword and value, and stored by keyword. One line
 * that is not understood rejects the whole text.
 */
#include "platform/ole/RegistrationFile.h"

#include "platform/core/CodePage.h"

namespace ole {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<Registration> ParseRegistration(std::string_view text) {
    Registration out;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // Without a final newline, find gives npos and the rest is dropped, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        size_t gap = 0;
        while (gap < line.size() && !IsBlank(line[gap]))
            ++gap;
        std::string_view keyword = line.substr(0, gap), value = Trim(line.substr(gap));
        if (value.empty()) return std::nullopt;
        // A repeated library or file line replaces the former value, while class lines add up and
        // may be absent.
        if (keyword == "library")
            out.library = value;
        else if (keyword == "file")
            out.file = value;
        else if (keyword == "class")
            out.classes.push_back(core::Utf8ToWide(value));
        else
            return std::nullopt;
    }
    if (out.library.empty() || out.file.empty()) return std::nullopt;
    return out;
}

} // namespace ole
