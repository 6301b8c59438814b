#pragma once
// The shape kind of an element.
#include <cstdint>

enum PLG_TYPE : int32_t {
    plgNothing = 0,
    plgNormal = 1, // free polygon
    plgElliptic = 2,
    plgRectangle = 3,
    plgRoundRectangle = 4,
};
