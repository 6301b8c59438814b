/*
 * Combines a pen pixel with a destination pixel by one of the sixteen bitwise mix modes, and
 * checks that a mode number is one of them.
 */
#include "platform/gdi/Mix.h"

#include "platform/gdi/GdiDefs.h"

namespace gdi {

bool IsRop2(int mode) {
    return mode >= R2_BLACK && mode <= R2_WHITE;
}

uint32_t ApplyRop2(int mode, uint32_t pen, uint32_t dst) {
    const uint32_t p = pen, d = dst;
    // An unknown mode falls through to this value and leaves the colour unchanged.
    uint32_t out = d;
    switch (mode) {
    case R2_BLACK:
        out = 0;
        break;
    case R2_NOTMERGEPEN:
        out = ~(p | d);
        break;
    case R2_MASKNOTPEN:
        out = ~p & d;
        break;
    case R2_NOTCOPYPEN:
        out = ~p;
        break;
    case R2_MASKPENNOT:
        out = p & ~d;
        break;
    case R2_NOT:
        out = ~d;
        break;
    case R2_XORPEN:
        out = p ^ d;
        break;
    case R2_NOTMASKPEN:
        out = ~(p & d);
        break;
    case R2_MASKPEN:
        out = p & d;
        break;
    case R2_NOTXORPEN:
        out = ~(p ^ d);
        break;
    case R2_NOP:
        out = d;
        break;
    case R2_MERGENOTPEN:
        out = ~p | d;
        break;
    case R2_COPYPEN:
        out = p;
        break;
    case R2_MERGEPENNOT:
        out = p | ~d;
        break;
    case R2_MERGEPEN:
        out = p | d;
        break;
    case R2_WHITE:
        out = 0xFFFFFF;
        break;
    default:
        break;
    }
    // The complementing modes also set the top byte: R2_NOT over 0x0000FF gives 0xFFFFFF00, which
    // the mask cuts to 0xFFFF00.
    return out & 0xFFFFFF;
}

} // namespace gdi
