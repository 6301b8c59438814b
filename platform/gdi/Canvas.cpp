#include "platform/gdi/Canvas.h"

#include "platform/gdi/Mix.h"

#include <algorithm>
#include <utility>

namespace gdi {

Paint PenPaint(const DeviceContext& dc, const Pen& pen) {
    Paint paint;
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
        paint.patternOrigin = dc.origin;
        break;
    default:
        paint.kind = Paint::Kind::Nothing;
        break;
    }
    return paint;
}

Paint RegionFillPaint(const DeviceContext& dc, const Brush& brush) {
    if (dc.rop2 == R2_NOT) {
        Paint paint;
        paint.kind = Paint::Kind::Invert;
        return paint;
    }
    return BrushPaint(dc, brush, true);
}

bool HatchBit(int hatch, int32_t x, int32_t y) {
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
    Region clip(RECT{0, 0, surface.pixels ? surface.width : 0, surface.pixels ? surface.height : 0});
    if (dc->systemClip) clip = clip.Intersect(*dc->systemClip);
    if (dc->clip) {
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

void NotifyBlockCopy(HDC hdc) {
    DeviceContext* dc = Objects::Get().dcs.Get(hdc);
    if (g_listener && dc && !dc->memory) g_listener(hdc, SurfaceDraw::BeforeBlockCopy);
}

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

void Canvas::Fill(Region shape, const Paint& paint) const {
    if (paint.kind == Paint::Kind::Nothing || m_clip.IsEmpty()) return;
    shape.Offset(m_dc->origin.X, m_dc->origin.Y);
    const Region painted = shape.Intersect(m_clip);
    PaintArea(m_surface, painted, paint);
    Wrote(painted);
}

void Canvas::Wrote(const Region& area, bool blockCopy) const {
    if (m_dc->memory || area.IsEmpty()) return;
    // Bounding boxes keep the damage a handful of rectangles however detailed the figures.
    m_dc->damage = m_dc->damage.Union(Region(area.Box()));
    m_wrote = true;
    m_copied = m_copied || blockCopy;
}

void PaintArea(const Surface& surface, const Region& area, const Paint& paint) {
    area.ForEachBox([&](const RECT& box) {
        for (int32_t y = box.Top; y < box.Bottom; ++y) {
            uint32_t* row = surface.Row(y);
            switch (paint.kind) {
            case Paint::Kind::Nothing:
                return;
            case Paint::Kind::Invert:
                for (int32_t x = box.Left; x < box.Right; ++x)
                    row[x] = ~row[x] & 0xFFFFFF;
                break;
            case Paint::Kind::Solid:
                if (paint.rop2 == R2_COPYPEN) {
                    std::fill(row + box.Left, row + box.Right, paint.pixel);
                } else {
                    for (int32_t x = box.Left; x < box.Right; ++x)
                        row[x] = ApplyRop2(paint.rop2, paint.pixel, row[x]);
                }
                break;
            case Paint::Kind::Hatch:
                for (int32_t x = box.Left; x < box.Right; ++x) {
                    const bool line =
                        HatchBit(paint.hatch, x - paint.patternOrigin.X, y - paint.patternOrigin.Y);
                    if (line || paint.paintGaps)
                        row[x] = ApplyRop2(paint.rop2, line ? paint.pixel : paint.gapPixel, row[x]);
                }
                break;
            }
        }
    });
}

} // namespace gdi
