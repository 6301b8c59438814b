#pragma once
// The object table: pens, brushes, fonts, bitmaps and DCs, one handle table per kind.
// Internal to gdi/; the rest of the platform uses Gdi.h.
#include "platform/core/HandleTable.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Surface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace gdi {

class FontFace;

// What every selectable object carries: stock objects are never deleted, and an object
// selected into a DC cannot be deleted until it is selected out.
struct ObjectHeader {
    bool stock = false;
    int selections = 0;
};

struct Pen {
    ObjectHeader header;
    int style = PS_SOLID; // PS_SOLID or PS_NULL; the other styles draw solid
    int width = 1;        // 0 became 1
    COLORREF color = 0;
};

struct Brush {
    ObjectHeader header;
    UINT style = BS_SOLID; // BS_SOLID, BS_NULL or BS_HATCHED
    COLORREF color = 0;
    int hatch = 0;
};

struct Font {
    ObjectHeader header;
    LOGFONTA logFont;
    std::shared_ptr<const FontFace> face;
};

// Pixel rows start on a cache line (when the width allows): a row copy between two
// bitmaps whose rows sat 16 bytes off a line ran at an eighth of memcpy's speed.
template <class T> struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlign{64};
    CacheLineAllocator() = default;
    template <class U> CacheLineAllocator(const CacheLineAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlign)); }
    void deallocate(T* p, size_t) { ::operator delete(p, kAlign); }
    friend bool operator==(const CacheLineAllocator&, const CacheLineAllocator&) { return true; }
};
using PixelBuffer = std::vector<uint32_t, CacheLineAllocator<uint32_t>>;

struct Bitmap {
    ObjectHeader header;
    int32_t width = 1;
    int32_t height = 1;
    PixelBuffer pixels;
    HDC selectedInto = 0; // a bitmap is selected into at most one DC

    [[nodiscard]] Surface View() { return {pixels.data(), width, height, width}; }
};

struct DeviceContext {
    // Memory DCs draw on their selected bitmap, surface DCs on pixels owned elsewhere.
    bool memory = true;
    HBITMAP bitmap = 0;
    Surface surface;
    POINTAPI origin;                  // surface position of DC point (0,0)
    std::optional<Region> systemClip; // surface coordinates
    std::optional<Region> clip;       // selected clip region, DC coordinates

    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    POINTAPI position;
};

class Objects {
public:
    static Objects& Get();

    core::HandleTable<Pen> pens{core::HandleKind::Pen};
    core::HandleTable<Brush> brushes{core::HandleKind::Brush};
    core::HandleTable<Font> fonts{core::HandleKind::Font};
    core::HandleTable<Bitmap> bitmaps{core::HandleKind::Bitmap};
    core::HandleTable<DeviceContext> dcs{core::HandleKind::DC};

    // GetStockObject's handles; 0 for an index that names none.
    [[nodiscard]] HGDIOBJ Stock(int index) const;
    [[nodiscard]] HBRUSH SysColorBrush(int index) const { return m_sysColorBrushes[size_t(index)]; }
    // The 1x1 bitmap every fresh memory DC holds.
    [[nodiscard]] HBITMAP DefaultBitmap() const { return m_defaultBitmap; }

    // The header of a pen, brush, font or bitmap; null for anything else.
    [[nodiscard]] ObjectHeader* Header(HGDIOBJ h);

    // The pixels a DC draws on now.
    [[nodiscard]] Surface Target(const DeviceContext& dc);

private:
    Objects();

    std::array<HGDIOBJ, 18> m_stock{};
    std::array<HBRUSH, 31> m_sysColorBrushes{};
    HBITMAP m_defaultBitmap = 0;
};

} // namespace gdi
