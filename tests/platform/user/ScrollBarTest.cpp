// Standard and flat scroll bars: clamping, showing and hiding, and the request
// sequences of each mouse gesture.
#include "UserFixture.h"

namespace usertest {
namespace {

class ScrollBarTest : public UserTest {
protected:
    // A 100 x 200 child with a vertical bar at x 83..100: arrows 0..17 and 183..200.
    HWND MakeBarWindow(DWORD extra = 0) {
        HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
        return Make(WS_CHILD | WS_VISIBLE | WS_VSCROLL | extra, 0, 0, 100, 200, form);
    }
    void SetBar(HWND h, int min, int max, UINT page, int pos) {
        SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, min, max, page, pos, 0};
        SetScrollInfo(h, SB_VERT, &si, TRUE);
    }
    std::vector<int> Requests(HWND h) const {
        std::vector<int> codes;
        for (const Received& r : Got(h, WM_VSCROLL))
            codes.push_back(LOWORD(r.wParam));
        return codes;
    }
    void Advance(int ms) {
        clock.Advance(ms);
        Pump();
    }
};

struct ClampRow {
    int min, max;
    UINT page;
    int pos;
    UINT expectedPage;
    int expectedPos;
    bool shown;
};

TEST_F(ScrollBarTest, SetScrollInfoClampsPageThenPosition) {
    const ClampRow rows[] = {
        {0, 100, 0, 50, 0, 50, true},
        {0, 100, 10, 95, 10, 91, true},   // pos up to nMax - (nPage - 1)
        {0, 100, 10, -5, 10, 0, true},    // below nMin
        {0, 100, 200, 50, 101, 0, false}, // page larger than the range covers it
        {0, 100, 101, 0, 101, 0, false},  // page exactly the range
        {0, 100, 100, 7, 100, 1, true},   // one position left to scroll
        {5, 5, 0, 9, 0, 5, false},        // empty range
        {-50, 50, 25, 40, 25, 26, true},
        {0, 130, 30, 500, 30, 101, true}, // Max 100 with LargeChange 30 reaches 101
    };
    HWND h = MakeBarWindow();
    for (const ClampRow& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.min << ".." << row.max << " page " << row.page << " pos " << row.pos);
        SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, row.min, row.max, row.page, row.pos, 0};
        EXPECT_EQ(SetScrollInfo(h, SB_VERT, &si, TRUE), row.expectedPos);
        SCROLLINFO got{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        ASSERT_TRUE(GetScrollInfo(h, SB_VERT, &got));
        EXPECT_EQ(got.nPage, row.expectedPage);
        EXPECT_EQ(got.nPos, row.expectedPos);
        EXPECT_EQ(got.nMin, row.min);
        EXPECT_EQ(got.nMax, row.max);
        EXPECT_EQ(bool(GetWindowLongA(h, GWL_STYLE) & WS_VSCROLL), row.shown);
    }
}

TEST_F(ScrollBarTest, AutoHideGivesTheClientBackWithWmSize) {
    HWND h = MakeBarWindow();
    Forget();
    SetBar(h, 0, 0, 0, 0);
    auto sizes = Got(h, WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(LOWORD(sizes[0].lParam), 100);
    Forget();
    SetBar(h, 0, 300, 100, 0);
    sizes = Got(h, WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(LOWORD(sizes[0].lParam), 83);
    // With SIF_DISABLENOSCROLL the bar stays, disabled, and the client keeps its size.
    Forget();
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    EXPECT_TRUE(GetWindowLongA(h, GWL_STYLE) & WS_VSCROLL);
    EXPECT_TRUE(Got(h, WM_SIZE).empty());
    // A disabled bar ignores clicks.
    screen->Click(90, 190);
    Pump();
    EXPECT_TRUE(Requests(h).empty());
}

TEST_F(ScrollBarTest, ArrowHoldRepeatsWhileThePointerStaysOnIt) {
    HWND h = MakeBarWindow();
    SetBar(h, 0, 100, 0, 0);
    screen->MoveMouse(90, 190);
    screen->Press();
    Pump();
    EXPECT_EQ(Requests(h), (std::vector<int>{SB_LINEDOWN}));
    Advance(399);
    EXPECT_EQ(Requests(h).size(), 1u);
    Advance(1); // the first repeat after 400 ms
    Advance(50);
    Advance(50);
    EXPECT_EQ(Requests(h).size(), 4u);
    screen->MoveMouse(90, 100); // off the arrow: no more repeats
    Pump();
    Advance(50);
    Advance(50);
    EXPECT_EQ(Requests(h).size(), 4u);
    screen->Release();
    Pump();
    EXPECT_EQ(Requests(h),
              (std::vector<int>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 0); // nobody moved it
}

TEST_F(ScrollBarTest, ShaftHoldStopsWhenTheThumbReachesThePointer) {
    HWND h = MakeBarWindow();
    SetBar(h, 0, 100, 20, 0); // thumb 32 pixels over a 166-pixel track
    handler = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_VSCROLL && LOWORD(wParam) == SB_PAGEDOWN)
            SetScrollPos(hwnd, SB_VERT, GetScrollPos(hwnd, SB_VERT) + 20, TRUE);
        return std::nullopt;
    };
    screen->MoveMouse(90, 150);
    screen->Press();
    Pump();
    for (int i = 0; i < 8; ++i)
        Advance(i == 0 ? 400 : 50);
    screen->Release();
    Pump();
    // Positions 20, 40, 60, 80: at 80 the thumb covers y 149..181 and the repeats stop.
    EXPECT_EQ(Requests(h),
              (std::vector<int>{SB_PAGEDOWN, SB_PAGEDOWN, SB_PAGEDOWN, SB_PAGEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 80);
}

TEST_F(ScrollBarTest, ThumbDragTracksThenSnapsBackUnlessThePositionIsSet) {
    HWND h = MakeBarWindow();
    SetBar(h, 0, 100, 0, 0); // thumb 17 pixels at 17..34, 149 pixels of room
    std::vector<int> trackPositions;
    handler = [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_VSCROLL && LOWORD(wParam) == SB_THUMBTRACK) {
            SCROLLINFO si{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
            GetScrollInfo(hwnd, SB_VERT, &si);
            EXPECT_EQ(si.nTrackPos, int(HIWORD(wParam)));
            trackPositions.push_back(si.nTrackPos);
        }
        return std::nullopt;
    };
    screen->MoveMouse(90, 20);
    screen->Press();
    screen->MoveMouse(90, 20 + 149 / 2);
    screen->MoveMouse(90, 20 + 149);
    screen->MoveMouse(90, 20 + 149 + 40); // past the end: stays at the maximum
    screen->Release();
    Pump();
    EXPECT_EQ(Requests(h), (std::vector<int>{SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_EQ(trackPositions, (std::vector<int>{50, 100}));
    EXPECT_EQ(HIWORD(Got(h, WM_VSCROLL)[2].wParam), 100);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 0); // the thumb went back

    // A program that takes the position keeps the thumb where it was dropped.
    Forget();
    handler = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_VSCROLL && LOWORD(wParam) == SB_THUMBPOSITION)
            SetScrollPos(hwnd, SB_VERT, HIWORD(wParam), TRUE);
        return std::nullopt;
    };
    screen->MoveMouse(90, 20);
    screen->Press();
    screen->MoveMouse(90, 20 + 30);
    screen->Release();
    Pump();
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 20);
}

TEST_F(ScrollBarTest, FlatBarsPresentOrAbsent) {
    HWND h = MakeBarWindow();
    ASSERT_TRUE(user::FlatScrollBarsPresent());
    EXPECT_TRUE(InitializeFlatSB(h));
    EXPECT_TRUE(FlatSB_SetScrollProp(h, WSB_PROP_VSTYLE, FSB_ENCARTA_MODE, TRUE));
    int style = -1;
    EXPECT_TRUE(FlatSB_GetScrollProp(h, WSB_PROP_VSTYLE, &style));
    EXPECT_EQ(style, FSB_ENCARTA_MODE);
    EXPECT_FALSE(FlatSB_SetScrollProp(h, WSB_PROP_VSTYLE, 3, TRUE));
    EXPECT_FALSE(FlatSB_SetScrollProp(h, WSB_PROP_CXVSCROLL, 20, TRUE));
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 0, 50, 0, 60, 0};
    EXPECT_EQ(FlatSB_SetScrollInfo(h, SB_VERT, &si, TRUE), 50);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 50); // the same bar
    EXPECT_EQ(UninitializeFlatSB(h), S_OK);

    user::SetFlatScrollBarsPresent(false);
    EXPECT_FALSE(InitializeFlatSB(h));
    EXPECT_EQ(FlatSB_SetScrollInfo(h, SB_VERT, &si, TRUE), 0);
    EXPECT_FALSE(FlatSB_ShowScrollBar(h, SB_VERT, FALSE));
    EXPECT_TRUE(GetWindowLongA(h, GWL_STYLE) & WS_VSCROLL);
    user::SetFlatScrollBarsPresent(true);
}

} // namespace
} // namespace usertest
