// Creating, selecting and deleting objects; memory and surface DCs; the live lists.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Objects.h"

#include <cstdio>
#include <cstring>
#include <new>

using gdi::Objects;

namespace {

// Limits each side alone; a bitmap must also pass the pixel limit below, so 32768 x 8192 is
// allowed but 32768 x 32768 is not.
constexpr int32_t kMaxBitmapSide = 32768;
// At four bytes a pixel this is 1 GiB.
constexpr int64_t kMaxBitmapPixels = int64_t(1) << 28;

// Moves a DC's slot from one object to another, keeping the selection counts.
template <class T> HGDIOBJ Swap(core::HandleTable<T>& table, HGDIOBJ& slot, HGDIOBJ next) {
    // Looked up before anything changes, so a bad handle leaves the slot and both counts as they
    // were.
    T* incoming = table.Get(next);
    if (!incoming) return 0;
    HGDIOBJ previous = slot;
    // Selecting the object already in the slot lowers and then raises the same count, for no net
    // change.
    if (T* outgoing = table.Get(previous)) --outgoing->header.selections;
    ++incoming->header.selections;
    slot = next;
    return previous;
}

// Adds the bitmap rules to Swap: only memory DCs take a bitmap, and one that isn't stock can be in
// a single DC at a time. Selecting it again into the DC that already holds it succeeds.
HGDIOBJ SelectBitmap(gdi::DeviceContext& dc, HDC hdc, HBITMAP next) {
    Objects& objects = Objects::Get();
    gdi::Bitmap* incoming = objects.bitmaps.Get(next);
    if (!incoming || !dc.memory) return 0;
    if (!incoming->header.stock && incoming->selectedInto != 0 && incoming->selectedInto != hdc) return 0;
    HBITMAP previous = Swap(objects.bitmaps, dc.bitmap, next);
    if (gdi::Bitmap* outgoing = objects.bitmaps.Get(previous); outgoing && !outgoing->header.stock)
        outgoing->selectedInto = 0;
    // Must come after the outgoing bitmap is cleared: when the same bitmap is selected again, the
    // reverse order would leave it marked as free while still in the DC.
    if (!incoming->header.stock) incoming->selectedInto = hdc;
    return previous;
}

// Undoes the counts that Swap raised for this DC. Without it, DeleteObject would go on refusing
// these objects after the DC is gone.
void ReleaseSelections(gdi::DeviceContext& dc) {
    Objects& objects = Objects::Get();
    if (gdi::Pen* p = objects.pens.Get(dc.pen)) --p->header.selections;
    if (gdi::Brush* b = objects.brushes.Get(dc.brush)) --b->header.selections;
    if (gdi::Font* f = objects.fonts.Get(dc.font)) --f->header.selections;
    if (gdi::Bitmap* b = objects.bitmaps.Get(dc.bitmap)) {
        --b->header.selections;
        if (!b->header.stock) b->selectedInto = 0;
    }
}

// Puts the DC in the table first, because SelectBitmap needs the finished handle to record as the
// bitmap's owner, then selects the default objects through Swap so that they are counted like any
// others.
HDC AddDc(gdi::DeviceContext dc) {
    Objects& objects = Objects::Get();
    // Cleared so that Swap doesn't lower the count of an object this DC never selected.
    dc.pen = dc.brush = dc.font = 0;
    const std::optional<HDC> made = objects.dcs.Add(std::move(dc));
    if (!made) return 0;
    const HDC hdc = *made;
    // Work goes on with the stored record; dc has been moved from.
    gdi::DeviceContext& added = *objects.dcs.Get(hdc);
    Swap(objects.pens, added.pen, objects.Stock(BLACK_PEN));
    Swap(objects.brushes, added.brush, objects.Stock(WHITE_BRUSH));
    Swap(objects.fonts, added.font, objects.Stock(SYSTEM_FONT));
    // A surface DC gets no bitmap, as it draws on the surface it was given.
    if (added.memory) {
        added.bitmap = 0;
        SelectBitmap(added, hdc, objects.DefaultBitmap());
    }
    return hdc;
}

// Stock objects report success without being removed, while an object still selected somewhere is
// refused, so a DC's slots don't lose their objects.
template <class T> BOOL DeleteFrom(core::HandleTable<T>& table, HGDIOBJ h) {
    T* object = table.Get(h);
    if (!object) return FALSE;
    if (object->header.stock) return TRUE; // stock objects stay
    if (object->header.selections > 0) return FALSE;
    table.Remove(h);
    return TRUE;
}

} // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return 0;
    // Dash, dot and inside-frame styles are stored as solid, and widths below 1 become 1: PS_DOT
    // with width 0 gives a solid one-pixel pen.
    return Objects::Get()
        .pens.Add(gdi::Pen{{}, style == PS_NULL ? PS_NULL : PS_SOLID, width > 1 ? width : 1, color})
        .value_or(0);
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return Objects::Get().brushes.Add(gdi::Brush{{}, BS_SOLID, color, 0}).value_or(0);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return 0;
    switch (brush->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(brush->lbColor);
    case BS_NULL:
        return Objects::Get().brushes.Add(gdi::Brush{{}, BS_NULL, 0, 0}).value_or(0);
    case BS_HATCHED:
        // lbHatch is unsigned, so one comparison covers the whole range, and it comes before the
        // narrowing to int.
        if (brush->lbHatch > uintptr_t(HS_DIAGCROSS)) return 0;
        return Objects::Get()
            .brushes.Add(gdi::Brush{{}, BS_HATCHED, brush->lbColor, int(brush->lbHatch)})
            .value_or(0);
    default:
        return 0;
    }
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
    if (!font) return 0;
    gdi::Font record{{}, *font, nullptr};
    // The caller may have filled all 32 bytes; DescribeLiveObjects prints the name with %s and
    // needs the terminator.
    record.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return Objects::Get().fonts.Add(std::move(record)).value_or(0);
}

HGDIOBJ GetStockObject(int index) {
    return Objects::Get().Stock(index);
}

// The kind encoded in the handle picks the table and the slot. A DC handle, or another kind not
// listed, gives 0.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    Objects& objects = Objects::Get();
    gdi::DeviceContext* dc = objects.dcs.Get(hdc);
    if (!dc) return 0;
    switch (core::KindOf(object)) {
    case core::HandleKind::Pen:
        return Swap(objects.pens, dc->pen, object);
    case core::HandleKind::Brush:
        return Swap(objects.brushes, dc->brush, object);
    case core::HandleKind::Font:
        return Swap(objects.fonts, dc->font, object);
    case core::HandleKind::Bitmap:
        return SelectBitmap(*dc, hdc, object);
    case core::HandleKind::Region:
        // Returns a region type, not a handle, so the result must not be selected back. The DC
        // keeps a copy, and no selection is counted against the region.
        return HGDIOBJ(SelectClipRgn(hdc, object));
    default:
        return 0;
    }
}

BOOL DeleteObject(HGDIOBJ object) {
    Objects& objects = Objects::Get();
    switch (core::KindOf(object)) {
    case core::HandleKind::Pen:
        return DeleteFrom(objects.pens, object);
    case core::HandleKind::Brush:
        return DeleteFrom(objects.brushes, object);
    case core::HandleKind::Font:
        return DeleteFrom(objects.fonts, object);
    case core::HandleKind::Bitmap:
        return DeleteFrom(objects.bitmaps, object);
    case core::HandleKind::Region:
        return gdi::DestroyRegion(object) ? TRUE : FALSE;
    default:
        return FALSE;
    }
}

HDC CreateCompatibleDC(HDC hdc) {
    // 0 is allowed here. A given DC is only checked for being live; the new one starts from
    // defaults and copies nothing from it.
    if (hdc != 0 && !Objects::Get().dcs.Get(hdc)) return 0;
    return AddDc(gdi::DeviceContext{});
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
    // Unlike CreateCompatibleDC, this needs a live DC, so 0 is refused.
    if (!Objects::Get().dcs.Get(hdc) || cx < 0 || cy < 0) return 0;
    // One zero side resets both: 0 x 50 gives 1 x 1, not 1 x 50.
    if (cx == 0 || cy == 0) cx = cy = 1;
    // The product is formed in 64 bits, since two sides of 32768 are within range and larger
    // products must not depend on int.
    if (cx > kMaxBitmapSide || cy > kMaxBitmapSide || int64_t(cx) * cy > kMaxBitmapPixels) return 0;
    try {
        return Objects::Get()
            .bitmaps.Add(gdi::Bitmap{{}, cx, cy, gdi::PixelBuffer(size_t(cx) * size_t(cy), 0), 0})
            .value_or(0);
    } catch (const std::bad_alloc&) {
        // Running out of memory for the pixels is reported as 0, like the other failures.
        return 0;
    }
}

BOOL DeleteDC(HDC hdc) {
    Objects& objects = Objects::Get();
    gdi::DeviceContext* dc = objects.dcs.Get(hdc);
    if (!dc) return FALSE;
    // Must precede Remove, which ends the record that dc points to.
    ReleaseSelections(*dc);
    objects.dcs.Remove(hdc);
    return TRUE;
}

int SelectClipRgn(HDC hdc, HRGN region) {
    gdi::DeviceContext* dc = Objects::Get().dcs.Get(hdc);
    if (!dc) return ERROR;
    if (region == 0) {
        // No clip at all differs from an empty region, which would be stored as a clip.
        dc->clip.reset();
        return SIMPLEREGION;
    }
    const gdi::Region* source = gdi::LookupRegion(region);
    if (!source) return ERROR;
    // A copy, so later changes to the region, or its deletion, don't affect the DC.
    dc->clip = *source;
    return dc->clip->Type();
}

namespace gdi {

HDC CreateSurfaceDC(const Surface& surface, POINTAPI origin, const Region* clip) {
    if (!surface.pixels || surface.width <= 0 || surface.height <= 0) return 0;
    DeviceContext dc;
    dc.memory = false;
    dc.surface = surface;
    dc.origin = origin;
    // Kept apart from clip, so SelectClipRgn can neither replace nor remove the limit set here.
    if (clip) dc.systemClip = *clip;
    return AddDc(std::move(dc));
}

// Points an existing surface DC at other pixels. Its selected objects and its own clip stay as
// they were; memory DCs are refused, since their target is the selected bitmap.
bool RetargetSurfaceDC(HDC hdc, const Surface& surface, POINTAPI origin, const Region* clip) {
    DeviceContext* dc = Objects::Get().dcs.Get(hdc);
    if (!dc || dc->memory || !surface.pixels) return false;
    dc->surface = surface;
    dc->origin = origin;
    // Reset first, so that a null clip drops the former limit instead of keeping it.
    dc->systemClip.reset();
    if (clip) dc->systemClip = *clip;
    return true;
}

std::optional<Surface> SurfaceOfDC(HDC hdc) {
    DeviceContext* dc = Objects::Get().dcs.Get(hdc);
    if (!dc) return std::nullopt;
    return Objects::Get().Target(*dc);
}

std::optional<Surface> SurfaceOfBitmap(HBITMAP bitmap) {
    Bitmap* b = Objects::Get().bitmaps.Get(bitmap);
    if (!b) return std::nullopt;
    return b->View();
}

std::optional<POINTAPI> OriginOfDC(HDC hdc) {
    DeviceContext* dc = Objects::Get().dcs.Get(hdc);
    if (!dc) return std::nullopt;
    return dc->origin;
}

LiveCounts CountLiveObjects() {
    Objects& objects = Objects::Get();
    LiveCounts counts;
    auto count = [](auto& table) {
        size_t n = 0;
        // Stock objects live in the same tables, so they are skipped here; otherwise the counts
        // would never reach zero.
        table.ForEach([&](core::Handle, auto& object) { n += object.header.stock ? 0 : 1; });
        return n;
    };
    counts.pens = count(objects.pens);
    counts.brushes = count(objects.brushes);
    counts.fonts = count(objects.fonts);
    counts.bitmaps = count(objects.bitmaps);
    // DCs have no stock entries, so the table's own count serves.
    counts.dcs = objects.dcs.LiveCount();
    counts.regions = LiveRegionCount();
    return counts;
}

// Lists pens, brushes, fonts, bitmaps and DCs one per line, skipping stock objects as
// CountLiveObjects does. Regions get a single line with their number.
std::vector<std::string> DescribeLiveObjects() {
    Objects& objects = Objects::Get();
    std::vector<std::string> lines;
    // Reused for each line; emplace_back copies the text out before the next snprintf, which cuts
    // anything longer than the buffer.
    char line[160];
    objects.pens.ForEach([&](core::Handle h, Pen& p) {
        if (p.header.stock) return;
        std::snprintf(line, sizeof line, "pen 0x%08X style %d width %d colour 0x%06X", h, p.style, p.width,
                      p.color);
        lines.emplace_back(line);
    });
    objects.brushes.ForEach([&](core::Handle h, Brush& b) {
        if (b.header.stock) return;
        std::snprintf(line, sizeof line, "brush 0x%08X style %u colour 0x%06X hatch %d", h, b.style, b.color,
                      b.hatch);
        lines.emplace_back(line);
    });
    objects.fonts.ForEach([&](core::Handle h, Font& f) {
        if (f.header.stock) return;
        std::snprintf(line, sizeof line, "font 0x%08X \"%s\" height %d weight %d escapement %d", h,
                      f.logFont.lfFaceName, f.logFont.lfHeight, f.logFont.lfWeight, f.logFont.lfEscapement);
        lines.emplace_back(line);
    });
    objects.bitmaps.ForEach([&](core::Handle h, Bitmap& b) {
        if (b.header.stock) return;
        std::snprintf(line, sizeof line, "bitmap 0x%08X %dx%d", h, b.width, b.height);
        lines.emplace_back(line);
    });
    objects.dcs.ForEach([&](core::Handle h, DeviceContext& dc) {
        std::snprintf(line, sizeof line, "dc 0x%08X %s", h, dc.memory ? "memory" : "surface");
        lines.emplace_back(line);
    });
    // With no regions the line is left out, so an empty result means nothing is live.
    if (size_t regions = LiveRegionCount()) {
        std::snprintf(line, sizeof line, "%zu region%s", regions, regions == 1 ? "" : "s");
        lines.emplace_back(line);
    }
    return lines;
}

} // namespace gdi
