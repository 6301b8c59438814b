#pragma once
// The public enums of the region control library.
#include <cstdint>

enum ECGBorderStyle : int32_t {
    ecgBorderStyleNone = 0,
    ecgBorderStyle3d = 1,
    ecgBorderStyle3dThin = 2,
};

enum ECGScrollBarStyles : int32_t {
    ecgSbrRegular = 0,
    ecgSbrEncarta = 1,
    ecgSbrFlat = 2,
};

enum eDirection : int32_t {
    eLeft = 0,
    eUp = 1,
    eRight = 2,
    eDown = 3,
};
