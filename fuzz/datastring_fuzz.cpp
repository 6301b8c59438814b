// A data string (the bytes as UTF-16 code units) through the record parser; whatever was
// read must come back unchanged through the formatter and a second parse.
#include "control/DataString.h"
#include "platform/core/RuntimeError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * sizeof(char16_t));
    std::vector<rgn::ElementRecord> records;
    try {
        records = rgn::ParsePLGData(text);
    } catch (const core::RuntimeError&) {
        return 0; // a failure before the first rectangle goes to the caller
    }
    const std::u16string formatted = rgn::FormatPLGData(records);
    if (rgn::ParsePLGData(formatted) != records) std::abort();
    return 0;
}
