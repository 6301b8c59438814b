#pragma once
// The drawing services as the rest of the platform calls them: regions, DCs, bitmaps,
// pens, brushes, fonts and text, block transfer, colours. Calls given a stale, foreign
// or wrong-kind handle fail the way the platform does (0, FALSE, CLR_INVALID) and
// touch nothing.
#include "platform/gdi/Colors.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/ScopedSelect.h"
#include "platform/gdi/Surface.h"

#include <cstddef>
#include <string>
#include <vector>

// Objects. Every creator, here and below, gives 0 when the table of its kind is full.
[[nodiscard]] HPEN CreatePen(int style, int width, COLORREF color);
[[nodiscard]] HBRUSH CreateSolidBrush(COLORREF color);
[[nodiscard]] HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
[[nodiscard]] HFONT CreateFontIndirectA(const LOGFONTA* font);
[[nodiscard]] HGDIOBJ GetStockObject(int index);
// Returns the object replaced; for a region, which becomes the clip (copied), its type.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// Fails for a bad handle and for an object selected into a DC; stock objects stay.
BOOL DeleteObject(HGDIOBJ object);

// Memory DCs and bitmaps.
[[nodiscard]] HDC CreateCompatibleDC(HDC hdc);
// Zero-filled 32-bit; a width or height of 0 gives 1x1.
[[nodiscard]] HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy);
BOOL DeleteDC(HDC hdc);
// Copies the region as the clip (0 removes the clip); returns its type, ERROR on failure.
int SelectClipRgn(HDC hdc, HRGN region);

// Modes; each Set returns the previous value, or 0 / CLR_INVALID / GDI_ERROR on failure.
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF SetBkColor(HDC hdc, COLORREF color);
int SetBkMode(HDC hdc, int mode);
int SetROP2(HDC hdc, int mode);
UINT SetTextAlign(HDC hdc, UINT align);
[[nodiscard]] COLORREF GetTextColor(HDC hdc);
[[nodiscard]] COLORREF GetBkColor(HDC hdc);
[[nodiscard]] int GetBkMode(HDC hdc);
[[nodiscard]] int GetROP2(HDC hdc);
[[nodiscard]] UINT GetTextAlign(HDC hdc);

// Pixels and block transfer.
[[nodiscard]] COLORREF GetPixel(HDC hdc, int x, int y);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
// Clipped to the source's pixels and to the destination's clip: destination pixels whose
// source lies outside the source surface are left as they are.
BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int sx, int sy, uint32_t rop);

// Figures.
// Right and bottom excluded; no mix mode. `brush` is a brush or a system colour index + 1.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL MoveToEx(HDC hdc, int x, int y, POINTAPI* previous);
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINTAPI* points, int count);
BOOL PaintRgn(HDC hdc, HRGN region);
BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush);
BOOL FrameRgn(HDC hdc, HRGN region, HBRUSH brush, int width, int height);
BOOL InvertRgn(HDC hdc, HRGN region);

// Text, decoded from the ANSI code page.
BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count,
                 const int* dx);
BOOL TextOutA(HDC hdc, int x, int y, const char* text, int count);
// count -1: up to the terminating zero.
int DrawTextA(HDC hdc, const char* text, int count, RECT* rect, UINT format);
BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int count, SIZE* size);
BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics);

// Device and arithmetic.
[[nodiscard]] int GetDeviceCaps(HDC hdc, int index);
// a * b / c in 64 bits, halves away from zero; -1 when c is 0 or the result overflows.
[[nodiscard]] int MulDiv(int a, int b, int c);

namespace gdi {

// The screen size GetDeviceCaps reports (a platform setting; 1024 x 768 unless set).
void SetScreenSize(int32_t width, int32_t height);
[[nodiscard]] SIZE ScreenSize();

// What FrameRgn paints with `first` and then with `second`, in one pass when the mode
// inverts and one frame lies inside the other.
BOOL FrameRgnTwice(HDC hdc, HRGN region, HBRUSH brush, SIZE first, SIZE second);

// Live objects by kind, stock objects not counted.
struct LiveCounts {
    size_t pens = 0;
    size_t brushes = 0;
    size_t fonts = 0;
    size_t bitmaps = 0;
    size_t dcs = 0;
    size_t regions = 0;
    friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};
[[nodiscard]] LiveCounts CountLiveObjects();

// One line per live object ("pen 0x20100001 solid 1px 0x000000"), for the leak report.
[[nodiscard]] std::vector<std::string> DescribeLiveObjects();

} // namespace gdi
