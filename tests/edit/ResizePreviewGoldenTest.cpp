// The inverting preview of a keyboard resize as the screen shows it, compared with a
// golden PNG in tests/golden/edit/, and the inversion undoing itself: a frame drawn
// again where it was leaves no trace.
#include "CommandedControl.h"
#include "platform/gdi/Gdi.h"
#include "tests/support/Golden.h"

namespace edit_test {
namespace {

class ResizePreviewGolden : public CommandedControl {};

TEST_F(ResizePreviewGolden, ShiftArrowsFrameTheNewBoxOverTheUnchangedMap) {
    TRGN& c = FocusedMap({140, 100}, {140, 100},
                         {{plgRectangle, {{12, 12}, {62, 52}}, u"Box", 0x80FF80, 0x0000C0},
                          {plgElliptic, {{76, 30}, {128, 86}}, u"Oval", 0xFF8080, 0x0000C0}});
    bool repaint = false;
    c.SelectElement(2, repaint);
    bool select = false;
    c.Repaint(select);
    const gdi::Image wiped = Shot();

    // The first Shift frames the oval's bounding box; every pixel it touches is inverted.
    KeyDown(VK_LSHIFT);
    const gdi::Image framed = Shot();
    int32_t inverted = 0;
    for (size_t i = 0; i < wiped.pixels.size(); ++i) {
        if (framed.pixels[i] == wiped.pixels[i]) continue;
        EXPECT_EQ(framed.pixels[i], wiped.pixels[i] ^ 0xFFFFFFu) << "pixel " << i;
        ++inverted;
    }
    RECT box{};
    GetRgnBox(HRGN(c.GetElements()->GetItem(ole::Variant(2))->GetHandle()), &box);
    const int32_t width = box.Right - box.Left, height = box.Bottom - box.Top;
    EXPECT_EQ(inverted, 2 * width + 2 * (height - 2)) << "the region's box, one pixel wide";

    for (int i = 0; i < 4; ++i)
        KeyDown(VK_UP);
    KeyDown(VK_LEFT);
    const gdi::Image moved = Shot();
    support::ExpectMatchesGolden(moved, "resize_preview");

    // Down and back up: the frame in between was taken away exactly.
    KeyDown(VK_DOWN);
    EXPECT_NE(Shot().pixels, moved.pixels);
    KeyDown(VK_UP);
    EXPECT_EQ(Shot().pixels, moved.pixels);
    KeyUp(VK_UP);
    KeyUp(VK_LSHIFT);
}

} // namespace
} // namespace edit_test
