/*
 * Turns a device context's pens, brushes and clip into pixels on its surface. A drawing call opens
 * a canvas, builds a Paint and passes it on with a shape; Fill and FillBoxes shift the shape from
 * DC to surface coordinates, cut it to the clip and end in PaintBox, which applies the paint.
 * Wrote gathers the touched area in the DC's damage and sets the canvas's flags, from which the
 * destructor makes one call to the listener. PaintArea and PaintBox do no clipping, so the cut
 * must come first.
 */
#include "platform/gdi/Canvas.h"

#include "platform/gdi/Mix.h"
#include "platform/gdi/RegionPriv.h"
#include "platform/gdi/Stroke.h"

#include <algorithm>
#include <span>
#include <utility>

namespace gdi {

Paint PenPaint(const DeviceContext& dc, const Pen& pen) {
    Paint paint;
    // The default Paint has kind Nothing, so Fill returns before it touches the surface or the
    // damage.
    if (pen.style == PS_NULL) return paint;
    paint.kind = Paint::Kind::Solid;
    paint.rop2 = dc.rop2;
    paint.pixel = PixelFromColor(pen.color);
    return paint;
}

Paint BrushPaint(const DeviceContext& dc, const Brush& brush, bool mixed) {
    Paint paint;
    paint.rop2 = mixed ? dc.rop2 : R2_COPYPEN;
    paint.pixel = PixelFromColor(brush.color);
    switch (brush.style) {
    case BS_SOLID:
        paint.kind = Paint::Kind::Solid;
        break;
    case BS_HATCHED:
        paint.kind = Paint::Kind::Hatch;
        paint.hatch = brush.hatch;
        paint.gapPixel = PixelFromColor(dc.bkColor);
        paint.paintGaps = dc.bkMode == OPAQUE;
        // The pattern is anchored to DC point (0,0), so hatching keeps its place relative to the
        // figures when the DC's origin differs.
        paint.patternOrigin = dc.origin;
        break;
    default:
        paint.kind = Paint::Kind::Nothing;
        break;
    }
    return paint;
}

Paint RegionFillPaint(const DeviceContext& dc, const Brush& brush) {
    // FrameRgnTwice tests for the Invert kind made here before it merges two frames into one ring.
    if (dc.rop2 == R2_NOT) {
        Paint paint;
        paint.kind = Paint::Kind::Invert;
        return paint;
    }
    return BrushPaint(dc, brush, true);
}

bool HatchBit(int hatch, int32_t x, int32_t y) {
    // Masking with 7 repeats the pattern every 8 pixels on both sides of zero: x = -1 gives 7,
    // where % would give -1. With y = 0 that pixel has px + py = 7 and lies on the backward
    // diagonal.
    const int32_t px = x & 7, py = y & 7;
    const bool horizontal = py == 0, vertical = px == 0;
    const bool forward = ((px - py) & 7) == 0, backward = ((px + py) & 7) == 7;
    switch (hatch) {
    case HS_HORIZONTAL:
        return horizontal;
    case HS_VERTICAL:
        return vertical;
    case HS_FDIAGONAL:
        return forward;
    case HS_BDIAGONAL:
        return backward;
    case HS_CROSS:
        return horizontal || vertical;
    case HS_DIAGCROSS:
        return forward || backward;
    default:
        return false;
    }
}

std::optional<Canvas> Canvas::Open(HDC hdc) {
    Objects& objects = Objects::Get();
    DeviceContext* dc = objects.dcs.Get(hdc);
    if (!dc) return std::nullopt;
    Surface surface = objects.Target(*dc);
    // A DC without pixels gets an empty clip, so Fill stops early and GetPixel and SetPixel fail
    // their clip test before they ask for a row.
    Region clip(RECT{0, 0, surface.pixels ? surface.width : 0, surface.pixels ? surface.height : 0});
    if (dc->systemClip) clip = clip.Intersect(*dc->systemClip);
    if (dc->clip) {
        // The selected clip is kept in DC coordinates, unlike the system clip, so a copy is
        // shifted; shifting the DC's own region would move it further at each Open.
        Region selected = *dc->clip;
        selected.Offset(dc->origin.X, dc->origin.Y);
        clip = clip.Intersect(selected);
    }
    return Canvas(hdc, *dc, surface, std::move(clip));
}

namespace {

SurfaceDrawListener g_listener = nullptr;

} // namespace

void SetSurfaceDrawListener(SurfaceDrawListener listener) {
    g_listener = listener;
}

// BitBlt calls this before it opens its target, so the listener has run by the time the surface
// and clip are read.
void NotifyBlockCopy(HDC hdc) {
    DeviceContext* dc = Objects::Get().dcs.Get(hdc);
    if (g_listener && dc && !dc->memory) g_listener(hdc, SurfaceDraw::BeforeBlockCopy);
}

// Clearing the source's m_wrote keeps its destructor silent; otherwise one drawing call would be
// reported twice.
Canvas::Canvas(Canvas&& other) noexcept
    : m_hdc(other.m_hdc), m_dc(other.m_dc), m_surface(other.m_surface), m_clip(std::move(other.m_clip)),
      m_wrote(std::exchange(other.m_wrote, false)), m_copied(other.m_copied) {}

Canvas::~Canvas() {
    if (m_wrote && g_listener) g_listener(m_hdc, m_copied ? SurfaceDraw::CopiedBlock : SurfaceDraw::Drew);
}

RECT Canvas::ClipBoxInDc() const {
    RECT box = m_clip.Box();
    const POINTAPI o = m_dc->origin;
    return RECT{box.Left - o.X, box.Top - o.Y, box.Right - o.X, box.Bottom - o.Y};
}

void Canvas::Fill(const Region& shape, const Paint& paint) const {
    if (paint.kind == Paint::Kind::Nothing || m_clip.IsEmpty()) return;
    const POINTAPI o = m_dc->origin;
    // A shape inside a one-box clip at the surface's own origin is painted as it stands,
    // without the copy and the intersection that cost a tenth of a map's repaint.
    if (o.X == 0 && o.Y == 0 && m_clip.BoxCount() == 1) {
        // If the shape's bounding box lies within the single clip box, so does the whole shape,
        // and no intersection is needed.
        const RECT clip = m_clip.Box(), box = shape.Box();
        if (box.Left >= clip.Left && box.Top >= clip.Top && box.Right <= clip.Right &&
            box.Bottom <= clip.Bottom) {
            PaintArea(m_surface, shape, paint);
            Wrote(shape);
            return;
        }
    }
    // The caller's region may be a live region object that is used again, so the shift is made on
    // a copy.
    Region moved = shape;
    moved.Offset(o.X, o.Y);
    const Region painted = moved.Intersect(m_clip);
    PaintArea(m_surface, painted, paint);
    Wrote(painted);
}

void Canvas::Wrote(const Region& area, bool blockCopy) const {
    if (m_dc->memory || area.IsEmpty()) return;
    // Bounding boxes keep the damage a handful of rectangles however detailed the figures.
    m_dc->damage = m_dc->damage.Union(Region(area.Box()));
    m_wrote = true;
    // Once set, the flag stays: one block copy makes the destructor report CopiedBlock even if
    // other writes follow.
    m_copied = m_copied || blockCopy;
}

void Canvas::FillBoxes(const std::vector<RECT>& boxes, const Paint& paint, bool disjoint) const {
    // NOTE: a solid copy paints a pixel the same however often it is covered, and boxes that
    // never overlap cover each pixel once, so within a one-box clip the boxes go straight to
    // the pixels; making a region of a caption's ink first (sorting and merging its boxes)
    // took a quarter of a map's repaint, and two thirds of the fill of an inverted frame.
    const bool once = disjoint || (paint.kind == Paint::Kind::Solid && paint.rop2 == R2_COPYPEN);
    // Overlapping boxes under a mode that reads the old pixel must first be merged into a region,
    // since inverting a pixel twice would restore it.
    if (!once || m_clip.BoxCount() != 1) {
        Fill(RegionFromRects(boxes), paint);
        return;
    }
    const RECT clip = m_clip.Box();
    const POINTAPI o = m_dc->origin;
    // The bounds start inside out, so the first visible box replaces them; if none is visible,
    // Left stays above Right and nothing is reported.
    RECT written{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const RECT& b : boxes) {
        // The sums are 64-bit because a box edge near INT32_MAX plus the origin would overflow 32
        // bits.
        const int64_t left = std::max<int64_t>(int64_t(b.Left) + o.X, clip.Left);
        const int64_t right = std::min<int64_t>(int64_t(b.Right) + o.X, clip.Right);
        const int64_t top = std::max<int64_t>(int64_t(b.Top) + o.Y, clip.Top);
        const int64_t bottom = std::min<int64_t>(int64_t(b.Bottom) + o.Y, clip.Bottom);
        // Drops empty boxes and those outside the clip. Survivors lie within the clip, so the
        // narrowing casts below lose nothing and must stay after this test.
        if (left >= right || top >= bottom) continue;
        PaintBox(m_surface, {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)}, paint);
        written = {std::min(written.Left, int32_t(left)), std::min(written.Top, int32_t(top)),
                   std::max(written.Right, int32_t(right)), std::max(written.Bottom, int32_t(bottom))};
    }
    if (written.Left < written.Right) Wrote(Region(written));
}

void PaintArea(const Surface& surface, const Region& area, const Paint& paint) {
    int count = 0;
    // The boxes belong to the region itself, so it must outlive the loop. They never overlap,
    // which lets inverting and mixing modes touch each pixel once.
    const pixman_box32_t* boxes =
        pixman_region32_rectangles(const_cast<pixman_region32_t*>(RegionPriv::Pixman(area)), &count);
    for (const pixman_box32_t& b : std::span(boxes, size_t(count)))
        PaintBox(surface, {b.x1, b.y1, b.x2, b.y2}, paint);
}

void PaintBox(const Surface& surface, const RECT& box, const Paint& paint) {
    for (int32_t y = box.Top; y < box.Bottom; ++y) {
        uint32_t* row = surface.Row(y);
        switch (paint.kind) {
        case Paint::Kind::Nothing:
            return;
        case Paint::Kind::Invert:
            // The mask keeps the top byte zero: 0x123456 becomes 0xEDCBA9, and a second pass
            // brings it back.
            for (int32_t x = box.Left; x < box.Right; ++x)
                row[x] = ~row[x] & 0xFFFFFF;
            break;
        case Paint::Kind::Solid:
            // A plain copy ignores the old pixel and can fill the row; other modes have to read
            // each pixel first.
            if (paint.rop2 == R2_COPYPEN) {
                std::fill(row + box.Left, row + box.Right, paint.pixel);
            } else {
                for (int32_t x = box.Left; x < box.Right; ++x)
                    row[x] = ApplyRop2(paint.rop2, paint.pixel, row[x]);
            }
            break;
        case Paint::Kind::Hatch:
            for (int32_t x = box.Left; x < box.Right; ++x) {
                const bool line = HatchBit(paint.hatch, x - paint.patternOrigin.X, y - paint.patternOrigin.Y);
                // Under a transparent background the gap pixels are left alone; under an opaque
                // one they go through the same mix mode as the lines.
                if (line || paint.paintGaps)
                    row[x] = ApplyRop2(paint.rop2, line ? paint.pixel : paint.gapPixel, row[x]);
            }
            break;
        }
    }
}

} // namespace gdi
