#pragma once
// A DC opened for one drawing call: its pixels, its clip in surface coordinates, and
// the one way every figure reaches the pixels (Fill), so each pixel of a figure is
// painted exactly once.
#include "platform/gdi/Objects.h"
#include "platform/gdi/Region.h"

#include <optional>
#include <vector>

namespace gdi {

// How the pixels of a figure are painted.
struct Paint {
    enum class Kind { Nothing, Solid, Hatch, Invert };
    Kind kind = Kind::Nothing;
    int rop2 = R2_COPYPEN;
    uint32_t pixel = 0;    // solid colour, or the hatch lines
    uint32_t gapPixel = 0; // the hatch gaps, painted only when paintGaps
    bool paintGaps = false;
    int hatch = 0;
    POINTAPI patternOrigin; // surface position of the pattern's (0,0)
};

// The pen of the DC through its mix mode; Nothing for a null pen.
[[nodiscard]] Paint PenPaint(const DeviceContext& dc, const Pen& pen);
// A brush through the DC's mix mode (mixed = true) or copied as it is (FillRect).
[[nodiscard]] Paint BrushPaint(const DeviceContext& dc, const Brush& brush, bool mixed);
// PaintRgn, FillRgn and FrameRgn: the brush through the mix mode, except that under
// R2_NOT they invert every pixel they cover whatever the brush, the hollow one
// included, so an inverting frame shows and vanishes when drawn again.
[[nodiscard]] Paint RegionFillPaint(const DeviceContext& dc, const Brush& brush);

// Whether the hatch line passes through pattern pixel (x, y).
[[nodiscard]] bool HatchBit(int hatch, int32_t x, int32_t y);

class Canvas {
public:
    // nullopt for a handle that is not a live DC.
    [[nodiscard]] static std::optional<Canvas> Open(HDC hdc);

    DeviceContext& Dc() const { return *m_dc; }
    const Surface& Pixels() const { return m_surface; }
    // Surface coordinates of DC point (0,0).
    [[nodiscard]] POINTAPI Origin() const { return m_dc->origin; }
    // The clip's bounding box in DC coordinates: figures need not be traced beyond it.
    [[nodiscard]] RECT ClipBoxInDc() const;
    // The clip, surface coordinates.
    [[nodiscard]] const Region& Clip() const { return m_clip; }

    // Paints `shape` (DC coordinates) within the clip.
    void Fill(const Region& shape, const Paint& paint) const;
    // Paints the union of the boxes (DC coordinates, empty ones skipped) within the clip;
    // `disjoint` when no two of them overlap.
    void FillBoxes(const std::vector<RECT>& boxes, const Paint& paint, bool disjoint = false) const;
    // Notes pixels written (surface coordinates) for a surface DC's owner to present;
    // blockCopy when they are a block copied onto it.
    void Wrote(const Region& area, bool blockCopy = false) const;

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&&) = delete;
    // The end of the drawing call: a surface DC's listener hears of what it wrote.
    ~Canvas();

private:
    Canvas(HDC hdc, DeviceContext& dc, const Surface& surface, Region clip)
        : m_hdc(hdc), m_dc(&dc), m_surface(surface), m_clip(std::move(clip)) {}

    HDC m_hdc;
    DeviceContext* m_dc;
    Surface m_surface;
    Region m_clip;
    mutable bool m_wrote = false;
    mutable bool m_copied = false;
};

// Tells the listener a block copy onto a surface DC begins.
void NotifyBlockCopy(HDC hdc);

// Paints an area of surface pixels (already clipped to the surface).
void PaintArea(const Surface& surface, const Region& area, const Paint& paint);
// Paints one box of surface pixels (already clipped to the surface).
void PaintBox(const Surface& surface, const RECT& box, const Paint& paint);

} // namespace gdi
