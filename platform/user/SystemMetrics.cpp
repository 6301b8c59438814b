/*
 * Answers metric queries from the fixed classic sizes, and asks the display backend for the screen
 * size and work area. The twips ratio is a separate process-wide setting that does not alter these
 * pixel values.
 */
#include "platform/user/SystemMetrics.h"

#include "platform/user/DisplayBackend.h"
#include "platform/user/User.h"

namespace {

// 1440 twips per inch divided by 96 dpi gives 15.
int g_twipsPerPixel = 15;

} // namespace

int GetSystemMetrics(int index) {
    using namespace user;
    switch (index) {
    case SM_CXSCREEN:
        return Backend().ScreenSize().cx;
    case SM_CYSCREEN:
        return Backend().ScreenSize().cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return kScrollSize;
    case SM_CYCAPTION:
        return kCaptionHeight;
    case SM_CYSMCAPTION:
        return kSmallCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorderSize;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kDlgFrameSize;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kFrameSize;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kEdgeSize;
    case SM_CYMENU:
        return kMenuHeight;
    case SM_CXSIZE:
        // Caption buttons are derived from the caption height: 19 gives 16 wide and 14 high.
        return kCaptionHeight - 3;
    case SM_CYSIZE:
        return kCaptionHeight - 5;
    case SM_CXSMSIZE:
        return kSmallCaptionHeight - 3;
    case SM_CYSMSIZE:
        return kSmallCaptionHeight - 5;
    default:
        return 0;
    }
}

BOOL SystemParametersInfoA(UINT action, UINT, void* data, UINT) {
    // Other actions fail without touching the buffer.
    if (action != SPI_GETWORKAREA || !data) return FALSE;
    *static_cast<RECT*>(data) = user::Backend().WorkArea();
    return TRUE;
}

namespace user {

void SetTwipsPerPixel(int twips) {
    // Zero and negative values are ignored, so the ratio stays positive and can be divided by.
    if (twips > 0) g_twipsPerPixel = twips;
}

int TwipsPerPixel() {
    return g_twipsPerPixel;
}

} // namespace user
