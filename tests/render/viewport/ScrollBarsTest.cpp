// The scroll bar wrapper on a window of the headless display, hooked through TarnHook.
#include "BarsFixture.h"

#include <algorithm>
#include <string>

namespace rendertest {
namespace {

using rgn::cScrollBars;

std::string Decimal(HWND hwnd) {
    return std::to_string(int32_t(hwnd));
}

HANDLE Prop(HWND hwnd, const std::string& name) {
    return GetPropA(hwnd, name.c_str());
}

// The hook's properties that say a window is hooked, with its client positions.
bool Hooked(HWND hwnd) {
    const std::string h = Decimal(hwnd);
    return Prop(hwnd, h) || Prop(hwnd, "C" + h) || Prop(hwnd, h + "#276#1") || Prop(hwnd, h + "#277#1");
}

class ScrollBarsTest : public BarsTest {
protected:
    // The vertical bar of a 200 x 200 control: Max 100 and LargeChange 30 give a thumb of
    // 38 pixels on a 166-pixel track between the arrows at y 0..17 and 183..200.
    ole::Ref<cScrollBars> VerticalBar(HWND hwnd) {
        ole::Ref<cScrollBars> bars = MakeBars(hwnd);
        bars->SetVisible(1, true);
        bars->SetMax(1, 100);
        bars->SetLargeChange(1, 30);
        sink.events.clear();
        return bars;
    }
};

TEST_F(ScrollBarsTest, ListensThroughTheHookAndLeavesNoHookStateBehind) {
    HWND first = MakeControl();
    HWND second = MakeControl();
    const LONG ownProc = GetWindowLongA(first, GWL_WNDPROC);
    ole::Ref<cScrollBars> bars = MakeBars(first);
    EXPECT_TRUE(bars->Attached());
    EXPECT_NE(GetWindowLongA(first, GWL_WNDPROC), ownProc);
    EXPECT_EQ(Prop(first, "C" + Decimal(first)), 2); // WM_HSCROLL and WM_VSCROLL
    EXPECT_NE(Prop(first, Decimal(first) + "#277#1"), 0);

    // Binding to another window lets the first one go.
    bars->Create(second);
    EXPECT_FALSE(Hooked(first));
    EXPECT_EQ(GetWindowLongA(first, GWL_WNDPROC), ownProc);
    EXPECT_TRUE(Hooked(second));
    bars->Detach();
    EXPECT_FALSE(bars->Attached());
    EXPECT_FALSE(Hooked(second));
    bars->Create(second);

    // Destruction detaches.
    const int64_t before = ole::Object::LiveCount();
    bars = nullptr;
    EXPECT_EQ(ole::Object::LiveCount(), before - 1);
    EXPECT_FALSE(Hooked(second));
    EXPECT_EQ(GetWindowLongA(second, GWL_WNDPROC), ownProc);

    // A wrapper that outlives its window goes quietly.
    bars = MakeBars(first);
    DestroyWindow(first);
    bars = nullptr;
}

TEST_F(ScrollBarsTest, TheOwnerMayLetGoOfTheBarsFromItsChangeHandler) {
    HWND hwnd = MakeControl();
    ole::Ref<cScrollBars> bars = VerticalBar(hwnd);
    sink.onChange = [&] {
        sink.bars = nullptr;
        bars = nullptr; // the hook still holds the object for the message in progress
    };
    Click(190, 178);
    EXPECT_EQ(sink.events, (std::vector<BarEvent>{{'C', 1, 30}}));
    EXPECT_FALSE(Hooked(hwnd));
    sink.onChange = nullptr;
}

TEST_F(ScrollBarsTest, MaxCountsTheLastFullPageAndTheWindowAllowsOneMore) {
    HWND hwnd = MakeControl();
    ole::Ref<cScrollBars> bars = VerticalBar(hwnd);
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(hwnd, SB_VERT, &si));
    EXPECT_EQ(si.nMax, 130);
    EXPECT_EQ(si.nPage, 30u);
    EXPECT_EQ(bars->Max(1), 100);
    EXPECT_EQ(bars->LargeChange(1), 30);
    EXPECT_EQ(bars->Min(1), 0);

    for (int i = 0; i < 5; ++i)
        Click(190, 178); // the shaft below the thumb
    EXPECT_EQ(bars->Value(1), 101);
    EXPECT_EQ(sink.events, (std::vector<BarEvent>{{'C', 1, 30}, {'C', 1, 60}, {'C', 1, 90}, {'C', 1, 101}}));
    sink.events.clear();
    Click(190, 190); // the down arrow
    EXPECT_EQ(bars->Value(1), 100);
    EXPECT_EQ(sink.events, (std::vector<BarEvent>{{'C', 1, 100}}));

    // LargeChange keeps Max; Min keeps it too.
    bars->SetLargeChange(1, 50);
    EXPECT_EQ(bars->Max(1), 100);
    bars->SetMin(1, 10);
    EXPECT_EQ(bars->Max(1), 100);
    EXPECT_EQ(bars->Min(1), 10);
}

TEST_F(ScrollBarsTest, ThumbDragReportsEachPositionOnceThroughChange) {
    HWND hwnd = MakeControl();
    ole::Ref<cScrollBars> bars = VerticalBar(hwnd);
    screen->MoveMouse(190, 30);
    screen->Press();
    for (int y = 31; y <= 200; ++y)
        screen->MoveMouse(190, y);
    screen->Release();
    Pump();
    std::vector<int> positions = TrackPositions();
    ASSERT_FALSE(positions.empty());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    std::vector<BarEvent> expected;
    for (int pos : positions)
        if (pos != 0) expected.push_back({'C', 1, pos});
    EXPECT_EQ(sink.events, expected);
    EXPECT_EQ(bars->Value(1), 101);
}

TEST_F(ScrollBarsTest, NothingIsRaisedWhenTheValueStays) {
    HWND hwnd = MakeControl();
    ole::Ref<cScrollBars> bars = VerticalBar(hwnd);
    Click(190, 5); // the up arrow at the minimum
    EXPECT_EQ(bars->Value(1), 0);
    bars->SetValue(1, 0);
    bars->SetValue(1, 40);
    bars->SetValue(1, 40);
    SendMessageA(hwnd, WM_VSCROLL, SB_THUMBPOSITION | (70 << 16), 0);
    SendMessageA(hwnd, WM_VSCROLL, SB_ENDSCROLL, 0);
    EXPECT_EQ(sink.events, (std::vector<BarEvent>{{'C', 1, 40}}));
    EXPECT_EQ(bars->Value(1), 40);
}

TEST_F(ScrollBarsTest, RequestsMoveTheirOwnBar) {
    HWND hwnd = MakeControl();
    ole::Ref<cScrollBars> bars = VerticalBar(hwnd);
    bars->SetVisible(0, true);
    bars->SetMax(0, 50);
    bars->SetSmallChange(0, 7);
    sink.events.clear();
    SendMessageA(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
    SendMessageA(hwnd, WM_HSCROLL, SB_LINERIGHT, 0);
    SendMessageA(hwnd, WM_VSCROLL, SB_TOP, 0);
    SendMessageA(hwnd, WM_HSCROLL, SB_RIGHT, 0);
    EXPECT_EQ(sink.events, (std::vector<BarEvent>{{'C', 1, 100}, {'C', 0, 7}, {'C', 1, 0}, {'C', 0, 50}}));
    // The window's own procedure still gets every request after the wrapper.
    EXPECT_EQ(VerticalRequests(), (std::vector<int>{SB_BOTTOM, SB_TOP}));
}

TEST_F(ScrollBarsTest, FlatBarsWhenPresentOrdinaryBarsOtherwise) {
    for (bool present : {true, false}) {
        SCOPED_TRACE(present ? "flat bars" : "no flat bars");
        user::SetFlatScrollBarsPresent(present);
        HWND hwnd = MakeControl();
        ole::Ref<cScrollBars> bars = VerticalBar(hwnd);
        bars->SetStyle(ecgSbrFlat);
        EXPECT_EQ(bars->Style(), present ? ecgSbrFlat : ecgSbrRegular);
        int look = -1;
        EXPECT_EQ(FlatSB_GetScrollProp(hwnd, WSB_PROP_HSTYLE, &look) != 0, present);
        if (present) {
            EXPECT_EQ(look, FSB_FLAT_MODE);
        }
        // Orientation 1 governs the vertical bar alone, and shows it alone.
        bars->SetOrientation(1);
        EXPECT_EQ(GetWindowLongA(hwnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), LONG(WS_VSCROLL));
        bars->SetStyle(ecgSbrEncarta);
        if (present) {
            EXPECT_TRUE(FlatSB_GetScrollProp(hwnd, WSB_PROP_VSTYLE, &look));
            EXPECT_EQ(look, FSB_ENCARTA_MODE);
            EXPECT_TRUE(FlatSB_GetScrollProp(hwnd, WSB_PROP_HSTYLE, &look));
            EXPECT_EQ(look, FSB_FLAT_MODE);
        }
        // Either way the bars work.
        Click(190, 178);
        EXPECT_EQ(sink.events, (std::vector<BarEvent>{{'C', 1, 30}}));
        bars->SetVisible(1, false);
        EXPECT_FALSE(GetWindowLongA(hwnd, GWL_STYLE) & WS_VSCROLL);
        bars = nullptr;
        DestroyWindow(hwnd);
        sink.events.clear();
    }
}

TEST_F(ScrollBarsTest, BarsOtherThanTheTwoAreASubscriptError) {
    HWND hwnd = MakeControl();
    ole::Ref<cScrollBars> bars = MakeBars(hwnd);
    for (int32_t bar : {-1, 2}) {
        try {
            bars->SetSmallChange(bar, 5);
            ADD_FAILURE() << "bar " << bar << " was taken";
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.number, core::kErrSubscript);
        }
    }
}

} // namespace
} // namespace rendertest
