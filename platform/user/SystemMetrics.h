#pragma once
// The metrics of the classic look at 96 dpi, in pixels. Internal to user/; programs read
// them through GetSystemMetrics.
#include <cstdint>

namespace user {

constexpr int32_t kBorderSize = 1;          // SM_CXBORDER
constexpr int32_t kEdgeSize = 2;            // SM_CXEDGE
constexpr int32_t kDlgFrameSize = 3;        // SM_CXDLGFRAME
constexpr int32_t kFrameSize = 4;           // SM_CXFRAME
constexpr int32_t kScrollSize = 17;         // SM_CXVSCROLL, SM_CYHSCROLL and the arrow buttons
constexpr int32_t kMinThumbSize = 8;        // the shortest thumb drawn
constexpr int32_t kCaptionHeight = 19;      // SM_CYCAPTION, its one-pixel bottom line included
constexpr int32_t kSmallCaptionHeight = 15; // SM_CYSMCAPTION
constexpr int32_t kMenuHeight = 19;         // SM_CYMENU

} // namespace user
