/*
 * Names the handle, colour and region-result types that the drawing calls share. The handle types
 * are aliases of one core::Handle, so the compiler won't catch a pen passed as a brush; the kind
 * must be checked at run time.
 */
#pragma once
// Handle and value types of the drawing services.
#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/core/HandleTable.h"

using HGDIOBJ = core::Handle;
using HRGN = core::Handle;
using HDC = core::Handle;
using HPEN = core::Handle;
using HBRUSH = core::Handle;
using HFONT = core::Handle;
using HBITMAP = core::Handle;
using COLORREF = uint32_t; // 0x00bbggrr
using BOOL = int32_t;

// Red lands in the low byte: RGB(0x12, 0x34, 0x56) is 0x00563412.
constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) { return r | (g << 8) | (uint32_t(b) << 16); }
// RGB can't produce this, as it leaves the top byte 0.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Region results and combine modes.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;
