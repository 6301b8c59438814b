#pragma once
// The region calls of the drawing services and the table of region handles.
// Creation takes 27-bit signed coordinates and returns 0 beyond them, when the region
// would hold more boxes than a region may (RegionLimits) and when the table is full;
// a stale, foreign or wrong-kind handle makes a call fail (0 / ERROR) and touch nothing.
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Region.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// Corners in either order; a zero width or height gives an empty region.
[[nodiscard]] HRGN CreateRectRgn(int left, int top, int right, int bottom);
// The ellipse inscribed in [left, right-1) x [top, bottom-1).
[[nodiscard]] HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
// |width| x |height| is the full size of the corner ellipse, clamped to the box.
[[nodiscard]] HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
// mode WINDING or ALTERNATE (else 0); fewer than 3 points give an empty region;
// a negative count, or no points with a positive count, gives 0.
[[nodiscard]] HRGN CreatePolygonRgn(const POINTAPI* points, int count, int mode);

// dst must exist and may be s1 or s2; s2 is unused for RGN_COPY. The type of the
// result, or ERROR with dst unchanged.
int CombineRgn(HRGN dst, HRGN s1, HRGN s2, int mode);
[[nodiscard]] BOOL PtInRegion(HRGN region, int x, int y);
// The type; an empty region gives (0,0,0,0). ERROR for a bad handle or no rectangle.
int GetRgnBox(HRGN region, RECT* box);
// The new type, or ERROR with the region unchanged when it would leave the 32-bit range.
int OffsetRgn(HRGN region, int dx, int dy);
// Nonzero when both hold the same pixels; ERROR (0) also for a bad handle.
[[nodiscard]] BOOL EqualRgn(HRGN a, HRGN b);

namespace gdi {

// nullptr for 0 and for a stale, foreign or wrong-kind handle.
[[nodiscard]] Region* LookupRegion(HRGN region);
// Puts a region into the table; 0 when the table is full or memory runs out.
[[nodiscard]] HRGN AdoptRegion(Region region);
// The regions that CreateRectRgn, CreateEllipticRgn, CreateRoundRectRgn and CreatePolygonRgn
// make, for a caller that puts them where it likes (into a region it already has): none
// where the call gives 0, memory aside.
[[nodiscard]] std::optional<Region> RectRegion(int left, int top, int right, int bottom);
[[nodiscard]] std::optional<Region> EllipticRegion(int left, int top, int right, int bottom);
[[nodiscard]] std::optional<Region> RoundRectRegion(int left, int top, int right, int bottom, int width,
                                                    int height);
[[nodiscard]] std::optional<Region> PolygonRegion(const POINTAPI* points, int count, int mode);
// Frees the region; false for a handle that names none.
bool DestroyRegion(HRGN region);
[[nodiscard]] size_t LiveRegionCount();
// The most regions that live at once (at most 2^20, the default); returns the previous
// value. Lets tests reach a full table without a million regions.
uint32_t SetRegionCapacity(uint32_t capacity);

} // namespace gdi
