#pragma once
// A set of pixels as canonical y-x banded boxes (pixman's 32-bit regions).
// Empty and one-box regions allocate nothing. pixman stays out of this header: the
// region behind a Region is reached through RegionPriv.h, inside the drawing part only.
#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace gdi {

class Region {
public:
    Region();
    explicit Region(const RECT& box); // normalised; empty when width or height is 0
    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(const Region& other);
    Region& operator=(Region&& other) noexcept;
    ~Region();

    // The shapes, by the one pixel-centre rule shared by filling and hit testing
    // (ScanConvert.h). Coordinates outside the 27-bit range of IsShapeCoordinate
    // give an empty region; the API calls refuse them before this. A region of more
    // boxes than a region may hold throws std::bad_alloc.
    [[nodiscard]] static Region Polygon(std::span<const POINTAPI> points, int fillMode);
    [[nodiscard]] static Region Ellipse(const RECT& box);
    [[nodiscard]] static Region RoundRect(const RECT& box, int cornerWidth, int cornerHeight);

    [[nodiscard]] bool Contains(int32_t x, int32_t y) const;
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] RECT Box() const; // (0,0,0,0) when empty
    [[nodiscard]] int Type() const; // NULLREGION, SIMPLEREGION or COMPLEXREGION
    [[nodiscard]] int BoxCount() const;
    // False, with the region unchanged, when the move would leave the 32-bit range.
    bool Offset(int32_t dx, int32_t dy);

    // The algebra throws std::bad_alloc when pixman runs out of memory.
    [[nodiscard]] Region Intersect(const Region& other) const;
    [[nodiscard]] Region Union(const Region& other) const;
    [[nodiscard]] Region Xor(const Region& other) const;
    [[nodiscard]] Region Subtract(const Region& other) const;

    // The pixels FrameRgn paints: those of the region that have a pixel outside it
    // within w columns left or right or h rows up or down. Negative sizes count as 0.
    [[nodiscard]] Region Frame(int32_t w, int32_t h) const;

    // Boxes in band order, each half-open.
    template <class F> void ForEachBox(F&& visit) const {
        const int n = BoxCount();
        for (int i = 0; i < n; ++i)
            visit(BoxAt(i));
    }

    friend bool operator==(const Region& a, const Region& b);

private:
    friend class RegionPriv;

    // Box i of BoxCount(), in band order.
    [[nodiscard]] RECT BoxAt(int i) const;
    // The pixels whose w neighbours left and right (h neighbours up and down) are all inside.
    [[nodiscard]] Region HorizontallyEroded(int32_t w) const;
    [[nodiscard]] Region VerticallyEroded(int32_t h) const;

    // A pixman_region32_t (its extents box and its data pointer), kept as bytes so that
    // users of regions need not see pixman; RegionPriv.h checks the size and opens it.
    alignas(void*) std::byte m_raw[4 * sizeof(int32_t) + sizeof(void*)];
};

} // namespace gdi
