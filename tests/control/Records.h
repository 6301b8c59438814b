#pragma once
// Element records for tables of cases: the fields in order, trailing ones defaulted.
#include "control/ElementRecord.h"

#include <string>
#include <vector>

namespace rgn_test {

inline rgn::ElementRecord Record(PLG_TYPE kind, std::vector<POINTAPI> points = {},
                                 std::u16string caption = {}, int32_t itemData = 0, RECT rectangle = {},
                                 uint32_t back = 0, uint32_t fore = 0, uint32_t border = 0) {
    return {kind, std::move(points), std::move(caption), itemData, rectangle, back, fore, border};
}

inline PLG_TYPE Kind(int32_t value) {
    return static_cast<PLG_TYPE>(value);
}

} // namespace rgn_test
