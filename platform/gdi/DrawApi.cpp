// Pixels, block transfer and figures. Each call builds the pixel set of its figure as a
// region, so outline and interior never overlap and every pixel is painted once.
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/RegionFrame.h"
#include "platform/gdi/Stroke.h"

#include <algorithm>
#include <vector>

using gdi::Canvas;
using gdi::Objects;
using gdi::Paint;
using gdi::Region;

namespace {

int32_t Clamp32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The half-open box, empty when it has no width or height (never normalised).
Region Box(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    if (right <= left || bottom <= top) return Region();
    return Region(RECT{Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom)});
}

bool Contains(const Region& clip, int64_t x, int64_t y) {
    return x >= INT32_MIN && x <= INT32_MAX && y >= INT32_MIN && y <= INT32_MAX &&
           clip.Contains(int32_t(x), int32_t(y));
}

// The brush of FillRect: a handle, or a system colour index + 1.
gdi::Brush* FillBrush(HBRUSH brush) {
    if (brush > 0 && brush <= 31) brush = GetSysColorBrush(int(brush) - 1);
    return Objects::Get().brushes.Get(brush);
}

// The pen's pixels along a polyline, in DC coordinates.
Region PenPath(const Canvas& canvas, const gdi::Pen& pen, std::span<const POINTAPI> points, bool closed) {
    const RECT limit = canvas.ClipBoxInDc();
    if (pen.width > 1) return gdi::WideStroke(points, pen.width, closed, limit);
    Region path;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        path = path.Union(gdi::ThinLine(points[i], points[i + 1], limit));
    if (closed && points.size() > 2) path = path.Union(gdi::ThinLine(points.back(), points.front(), limit));
    return path;
}

// Source-pixel operations of BitBlt; false for codes it does not know.
bool BlitOp(uint32_t rop, bool& needsSource) {
    switch (rop) {
    case SRCCOPY:
    case SRCPAINT:
    case SRCAND:
    case SRCINVERT:
        needsSource = true;
        return true;
    case DSTINVERT:
    case BLACKNESS:
    case WHITENESS:
        needsSource = false;
        return true;
    default:
        return false;
    }
}

uint32_t Blit(uint32_t rop, uint32_t s, uint32_t d) {
    switch (rop) {
    case SRCCOPY:
        return s;
    case SRCPAINT:
        return (s | d) & 0xFFFFFF;
    case SRCAND:
        return s & d;
    case SRCINVERT:
        return (s ^ d) & 0xFFFFFF;
    case DSTINVERT:
        return ~d & 0xFFFFFF;
    case BLACKNESS:
        return 0;
    default:
        return 0xFFFFFF;
    }
}

} // namespace

COLORREF GetPixel(HDC hdc, int x, int y) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    if (!canvas) return CLR_INVALID;
    const int64_t sx = int64_t(x) + canvas->Origin().X, sy = int64_t(y) + canvas->Origin().Y;
    if (!Contains(canvas->Clip(), sx, sy)) return CLR_INVALID;
    return gdi::ColorFromPixel(canvas->Pixels().Row(int32_t(sy))[sx]);
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    if (!canvas) return CLR_INVALID;
    const int64_t sx = int64_t(x) + canvas->Origin().X, sy = int64_t(y) + canvas->Origin().Y;
    if (!Contains(canvas->Clip(), sx, sy)) return CLR_INVALID;
    canvas->Pixels().Row(int32_t(sy))[sx] = gdi::PixelFromColor(color & 0xFFFFFF);
    canvas->Wrote(Box(sx, sy, sx + 1, sy + 1));
    return color & 0xFFFFFF;
}

BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int sx, int sy, uint32_t rop) {
    gdi::NotifyBlockCopy(dst);
    bool needsSource = false;
    std::optional<Canvas> target = Canvas::Open(dst);
    if (!target || !BlitOp(rop, needsSource)) return FALSE;
    std::optional<Canvas> source = needsSource ? Canvas::Open(src) : std::nullopt;
    if (needsSource && !source) return FALSE;
    Region area = Box(x, y, int64_t(x) + cx, int64_t(y) + cy);
    // Destination pixel (u, v) reads source surface pixel (u + dx, v + dy).
    int64_t dx = 0, dy = 0;
    if (source) {
        const gdi::Surface& s = source->Pixels();
        const POINTAPI so = source->Origin();
        dx = int64_t(sx) + so.X - x;
        dy = int64_t(sy) + so.Y - y;
        area = area.Intersect(Box(-dx, -dy, s.width - dx, s.height - dy));
    }
    const POINTAPI to = target->Origin();
    area.Offset(to.X, to.Y);
    area = area.Intersect(target->Clip());
    dx -= to.X;
    dy -= to.Y;
    const gdi::Surface& d = target->Pixels();
    // A copy within one surface reads from a snapshot, so overlapping moves come out whole.
    std::vector<uint32_t> snapshot;
    gdi::Surface read = source ? source->Pixels() : gdi::Surface{};
    if (source && read.pixels == d.pixels && !area.IsEmpty()) {
        const RECT b = area.Box();
        const int32_t w = b.Right - b.Left, h = b.Bottom - b.Top;
        snapshot.resize(size_t(w) * size_t(h));
        for (int32_t row = 0; row < h; ++row)
            std::copy_n(read.Row(int32_t(b.Top + row + dy)) + (b.Left + dx), w,
                        snapshot.data() + size_t(row) * w);
        read = gdi::Surface{snapshot.data(), w, h, w};
        dx = -b.Left;
        dy = -b.Top;
    }
    area.ForEachBox([&](const RECT& b) {
        for (int32_t v = b.Top; v < b.Bottom; ++v) {
            uint32_t* out = d.Row(v);
            const uint32_t* in = source ? read.Row(int32_t(v + dy)) + dx : nullptr;
            // A plain copy moves whole rows: per pixel through Blit it took 3.2 times
            // as long as memcpy for a full-screen copy.
            if (rop == SRCCOPY) {
                std::copy(in + b.Left, in + b.Right, out + b.Left);
                continue;
            }
            for (int32_t u = b.Left; u < b.Right; ++u)
                out[u] = Blit(rop, in ? in[u] : 0, out[u]);
        }
    });
    target->Wrote(area, true);
    return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    gdi::Brush* b = FillBrush(brush);
    if (!canvas || !rect || !b) return 0;
    canvas->Fill(Box(rect->Left, rect->Top, rect->Right, rect->Bottom),
                 gdi::BrushPaint(canvas->Dc(), *b, false));
    return 1;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    if (!canvas) return FALSE;
    Objects& objects = Objects::Get();
    const gdi::Pen& pen = *objects.pens.Get(canvas->Dc().pen);
    const gdi::Brush& brush = *objects.brushes.Get(canvas->Dc().brush);
    const int64_t l = std::min(left, right), r = std::max(left, right);
    const int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    Region outline, interior;
    if (pen.style == PS_NULL) {
        interior = Box(l, t, r - 1, b - 1);
    } else if (pen.width <= 1) {
        interior = Box(l + 1, t + 1, r - 1, b - 1);
        outline = Box(l, t, r, b).Subtract(interior);
    } else {
        const int32_t x0 = int32_t(l), y0 = int32_t(t), x1 = int32_t(r - 1), y1 = int32_t(b - 1);
        const POINTAPI corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        outline = PenPath(*canvas, pen, corners, true);
        interior = Box(l + 1, t + 1, r - 1, b - 1).Subtract(outline);
    }
    canvas->Fill(std::move(interior), gdi::BrushPaint(canvas->Dc(), brush, true));
    canvas->Fill(std::move(outline), gdi::PenPaint(canvas->Dc(), pen));
    return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINTAPI* previous) {
    gdi::DeviceContext* dc = Objects::Get().dcs.Get(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->position;
    dc->position = POINTAPI{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    if (!canvas) return FALSE;
    gdi::DeviceContext& dc = canvas->Dc();
    const gdi::Pen& pen = *Objects::Get().pens.Get(dc.pen);
    const POINTAPI points[] = {dc.position, POINTAPI{x, y}};
    canvas->Fill(PenPath(*canvas, pen, points, false), gdi::PenPaint(dc, pen));
    dc.position = points[1];
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINTAPI* points, int count) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    if (!canvas || !points || count < 2) return FALSE;
    const gdi::Pen& pen = *Objects::Get().pens.Get(canvas->Dc().pen);
    canvas->Fill(PenPath(*canvas, pen, std::span(points, size_t(count)), false),
                 gdi::PenPaint(canvas->Dc(), pen));
    return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN region) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    const Region* shape = gdi::LookupRegion(region);
    if (!canvas || !shape) return FALSE;
    const gdi::Brush& brush = *Objects::Get().brushes.Get(canvas->Dc().brush);
    canvas->Fill(*shape, gdi::RegionFillPaint(canvas->Dc(), brush));
    return TRUE;
}

BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    const Region* shape = gdi::LookupRegion(region);
    const gdi::Brush* b = Objects::Get().brushes.Get(brush);
    if (!canvas || !shape || !b) return FALSE;
    canvas->Fill(*shape, gdi::RegionFillPaint(canvas->Dc(), *b));
    return TRUE;
}

BOOL FrameRgn(HDC hdc, HRGN region, HBRUSH brush, int width, int height) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    const Region* shape = gdi::LookupRegion(region);
    const gdi::Brush* b = Objects::Get().brushes.Get(brush);
    if (!canvas || !shape || !b || width < 0 || height < 0) return FALSE;
    const Paint paint = gdi::RegionFillPaint(canvas->Dc(), *b);
    // Thin frames reach the pixels as boxes, without a region made of them first.
    if (height <= gdi::kThinFrameRows) {
        static std::vector<RECT> frame; // kept from call to call: drawing has one thread
        gdi::ThinFrameBoxes(*shape, width, height, frame);
        canvas->FillBoxes(frame, paint, true);
    } else
        canvas->Fill(shape->Frame(width, height), paint);
    return TRUE;
}

// NOTE: a pixel inverted twice is back as it was, so in an inverting mode the two frames
// of one region, one inside the other, come to a ring: made in one pass over the bands and
// painted once, it took the hover frames of a map of 100 000 elements from 33 500
// instructions a frame to 21 300.
BOOL gdi::FrameRgnTwice(HDC hdc, HRGN region, HBRUSH brush, SIZE first, SIZE second) {
    const auto holds = [](SIZE a, SIZE b) { return a.cx >= b.cx && a.cy >= b.cy && b.cx >= 0 && b.cy >= 0; };
    const SIZE outer = holds(first, second) ? first : second, inner = holds(first, second) ? second : first;
    if (holds(outer, inner) && outer.cy <= kThinFrameRows) {
        std::optional<Canvas> canvas = Canvas::Open(hdc);
        const Region* shape = LookupRegion(region);
        const Brush* b = Objects::Get().brushes.Get(brush);
        if (!canvas || !shape || !b) return FALSE;
        const Paint paint = RegionFillPaint(canvas->Dc(), *b);
        if (paint.kind == Paint::Kind::Invert) {
            static std::vector<RECT> ring; // kept from call to call: drawing has one thread
            ThinRingBoxes(*shape, outer, inner, ring);
            canvas->FillBoxes(ring, paint, true);
            return TRUE;
        }
    }
    const BOOL framedFirst = FrameRgn(hdc, region, brush, first.cx, first.cy);
    return FrameRgn(hdc, region, brush, second.cx, second.cy) && framedFirst;
}

BOOL InvertRgn(HDC hdc, HRGN region) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    const Region* shape = gdi::LookupRegion(region);
    if (!canvas || !shape) return FALSE;
    Paint invert;
    invert.kind = Paint::Kind::Invert;
    canvas->Fill(*shape, invert);
    return TRUE;
}
