#pragma once
// The plain records every layer shares.
#include <cstdint>

struct POINTAPI {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const POINTAPI&, const POINTAPI&) = default;
};

// Half-open like every platform rectangle: [Left, Right) x [Top, Bottom).
struct RECT {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};
