#pragma once
// Small drawing helpers of the platform's own look (frames, buttons, arrows, marks),
// in system colours through an ordinary DC. Internal to user/.
#include "platform/gdi/GdiTypes.h"

namespace user {

enum class ArrowDirection { Up, Down, Left, Right };

void FillSys(HDC hdc, const RECT& rect, int colorIndex);
// A one-pixel frame inside rect.
void FrameSys(HDC hdc, const RECT& rect, int colorIndex);
// A centred solid triangle pointing `direction`.
void DrawArrowGlyph(HDC hdc, const RECT& rect, ArrowDirection direction, int colorIndex);
// The close button's cross, centred.
void DrawCrossGlyph(HDC hdc, const RECT& rect, int colorIndex);
// A check mark, centred.
void DrawCheckGlyph(HDC hdc, const RECT& rect, int colorIndex);
// Alternating pixels of two colours, as a scroll-bar shaft is painted.
void FillChecker(HDC hdc, const RECT& rect, int colorA, int colorB);

} // namespace user
