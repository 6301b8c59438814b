// Map file bytes through the line reader and the record reader; whatever was read must
// come back unchanged through the writer and a second read.
#include "control/MapFile.h"
#include "control/Shape.h"
#include "platform/core/RuntimeError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const rgn::MapFileContent read = rgn::ReadMapFile({reinterpret_cast<const char*>(data), size});
    const rgn::MapFileContent again = rgn::ReadMapFile(rgn::FormatMapFile(read.records));
    if (!again.complete || again.records != read.records) std::abort();
    for (const rgn::ElementRecord& record : read.records) {
        try {
            (void)rgn::DescribeElementRegion(record.kind, record.points, 1.5);
        } catch (const core::RuntimeError&) {
            // A zoomed coordinate outside 32 bits: the rebuild stops there.
        }
    }
    return 0;
}
