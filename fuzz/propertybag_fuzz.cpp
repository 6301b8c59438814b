// libFuzzer target for the property bag text reader: any input is either refused with
// a BagTextError or read into bags that write out and read back equal.
#include "platform/core/RuntimeError.h"
#include "platform/host/PropertyBagText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<host::BagSection> sections;
    try {
        sections = host::ReadSettingsText(text);
    } catch (const host::BagTextError&) {
        return 0;
    }
    std::string written = host::WriteSettingsText(sections);
    std::vector<host::BagSection> again = host::ReadSettingsText(written);
    if (again.size() != sections.size()) std::abort();
    for (size_t i = 0; i < again.size(); ++i)
        if (again[i].name != sections[i].name || !(again[i].bag == sections[i].bag)) std::abort();
    if (host::WriteSettingsText(again) != written) std::abort();
    return 0;
}
