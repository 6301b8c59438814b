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

// The example line of the file format: a rectangle at its default geometry.
inline rgn::ElementRecord DefaultRectangle() {
    rgn::ElementRecord r;
    r.kind = plgRectangle;
    r.points = {{0, 0}, {50, 50}};
    r.caption = u"Rectangle";
    r.itemData = 1;
    r.backColor = 0x80FFFF;
    r.foreColor = 0xFF;
    r.borderColor = 50;
    return r;
}

// One element of each kind, with what a file must carry unchanged.
inline std::vector<rgn::ElementRecord> MapWithEveryKind() {
    std::vector<rgn::ElementRecord> map(6);
    map[0] = DefaultRectangle();
    map[1] = {plgNormal,
              {{0, 0}, {50, 0}, {25, 25}, {-7, 3}},
              u"Free \u041A\u0430\u0440\u0442\u0430",
              -5,
              {1, 2, 3, 4},
              0x80000005,
              0x80000008,
              0};
    map[2] = {plgElliptic, {{10, 20}, {60, 90}}, u"", 0, {}, 0, 0xFFFFFF, 0x123456};
    map[3] = {
        plgRoundRectangle, {{0, 0}, {50, 50}, {20, 30}}, u"Round", 7, {-1, -2, 300, 400}, 0xFFFFFFFF, 1, 2};
    map[4] = {plgNothing, {{5, 6}}, u"one point", 0, {}, 0, 0, 0};
    map[5] = {Kind(7), {}, u"no points", 2147483647, {}, 0x80000000, 0, 0};
    return map;
}

} // namespace rgn_test
