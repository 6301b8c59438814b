// A scrolled map with both bars, in the regular and the flat look, compared with golden
// PNGs in tests/golden/scroll/: the control's whole window, border and bars included.
#include "ScrollFixture.h"
#include "platform/ole/Array.h"
#include "tests/support/Golden.h"

namespace scrolltest {
namespace {

class ScrollGolden : public ScrollFixture {
protected:
    void AddElement(PLG_TYPE kind, RECT box, OLE_COLOR back) {
        std::u16string caption, key;
        int32_t itemData = 0;
        OLE_COLOR fore = 0, border = 0x000080;
        ole::Variant points(ole::Array::OfPoints({{box.Left, box.Top}, {box.Right, box.Bottom}}, 0));
        ASSERT_TRUE(control->AddElement(kind, caption, itemData, back, fore, border, points, key));
    }
};

TEST_F(ScrollGolden, ScrolledMapWithBothBars) {
    struct Row {
        ECGScrollBarStyles style;
        const char* name;
    };
    for (const Row& row : {Row{ecgSbrRegular, "scrolled_regular"}, Row{ecgSbrFlat, "scrolled_flat"}}) {
        SCOPED_TRACE(row.name);
        Place(240, 160);
        control->PutScrollBarStyle(row.style);
        ShowMap(400, 300);
        control->PutEditMode(true);
        AddElement(plgRectangle, {90, 70, 150, 110}, 0x00FFFF);
        AddElement(plgElliptic, {170, 120, 260, 190}, 0xFF8000);
        control->PutEditMode(false);
        // Two lines right and a page down; then the pointer leaves the bars.
        const RECT client = ClientOnScreen();
        Click(client.Right - 9, client.Bottom + 8);
        Click(client.Right - 9, client.Bottom + 8);
        Click(client.Right + 8, client.Bottom - 17 - 10); // the shaft below the thumb
        screen->MoveMouse(client.Right + 60, client.Bottom + 60);
        Settle();
        ASSERT_EQ(ScrollValues(), (POINTAPI{40, Bar(SB_VERT).page}));
        support::ExpectMatchesGolden(screen->WindowShot(Hwnd()), row.name);
    }
}

} // namespace
} // namespace scrolltest
