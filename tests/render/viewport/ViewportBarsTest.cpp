// The viewport update driving real bars: the worked example, and bars that come and go
// as the control is resized.
#include "render/ViewportBars.h"

#include "BarsFixture.h"

namespace rendertest {
namespace {

using rgn::ViewportState;

// The fixture lays out against a real window and applies the result to real bars. Start must run
// before Update, which dereferences bars, and TearDown lets go of the bars before the base fixture
// cleans up.
class ViewportBarsTest : public BarsTest {
protected:
    // The window's size is read afresh on every call, so a MoveWindow takes effect at the next
    // Update. With the border, 600 by 400 leaves 596 by 396.
    ViewportState Update(HWND hwnd, int32_t mapWidth, int32_t mapHeight) {
        RECT window;
        GetWindowRect(hwnd, &window);
        const rgn::ViewportLayout layout =
            rgn::LayOutViewport(window, true, mapWidth, mapHeight, GetSystemMetrics(SM_CXVSCROLL),
                                GetSystemMetrics(SM_CYHSCROLL));
        return rgn::ApplyViewport(*bars, layout, mapWidth, mapHeight);
    }
    // Both bars begin hidden, so one found visible later was shown by the update.
    void Start(HWND hwnd) {
        bars = MakeBars(hwnd);
        bars->SetOrientation(2);
        bars->SetVisible(0, false);
        bars->SetVisible(1, false);
    }
    void TearDown() override {
        bars = nullptr;
        BarsTest::TearDown();
    }

    ole::Ref<rgn::cScrollBars> bars;
};

TEST_F(ViewportBarsTest, BarsAndRangesFollowTheMap) {
    struct Row {
        const char* what;
        int32_t mapWidth, mapHeight;
        ViewportState state;
        bool visibleH, visibleV;
        rgn::BarRange h, v; // Max and LargeChange of a shown bar
    };
    // With both bars, 600 - 4 - 17 = 583 and 1000 - 583 = 417; the figures need system bar metrics
    // of 17 pixels.
    const Row rows[] = {
        {"worked example", 1000, 300, {596, 396, 0, 0}, true, false, {404, 404}, {}},
        {"both bars", 1000, 500, {583, 383, 0, 0}, true, true, {417, 417}, {117, 117}},
        {"exactly the view", 596, 396, {596, 396, 0, 0}, false, false, {}, {}},
        {"one pixel wider", 597, 396, {596, 396, 0, 0}, true, false, {1, 1}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HWND hwnd = MakeControl(600, 400);
        Start(hwnd);
        EXPECT_EQ(Update(hwnd, row.mapWidth, row.mapHeight), row.state);
        EXPECT_EQ(bars->Visible(0), row.visibleH);
        EXPECT_EQ(bars->Visible(1), row.visibleV);
        // A hidden bar's range is not compared, so the empty ranges in the rows expect nothing.
        if (row.visibleH) {
            EXPECT_EQ((rgn::BarRange{bars->Max(0), bars->LargeChange(0)}), row.h);
            EXPECT_EQ(bars->SmallChange(0), 20);
        }
        if (row.visibleV) {
            EXPECT_EQ((rgn::BarRange{bars->Max(1), bars->LargeChange(1)}), row.v);
            EXPECT_EQ(bars->SmallChange(1), 20);
        }
        // The bars are released before the window they sit on is destroyed.
        bars = nullptr;
        DestroyWindow(hwnd);
    }
}

TEST_F(ViewportBarsTest, AHiddenBarGoesBackToZeroAndReturnsThere) {
    HWND hwnd = MakeControl(600, 400);
    Start(hwnd);
    Update(hwnd, 1000, 300);
    bars->SetValue(0, 150);
    // An update keeps the value of a bar that stays shown: 150 lies within 0 to 404.
    EXPECT_EQ(Update(hwnd, 1000, 300).m_lScrollX, 150);
    // Forgets the events so far, so that the check below sees just those of the hiding.
    sink.events.clear();

    MoveWindow(hwnd, 0, 0, 1100, 400, TRUE); // the map fits now
    EXPECT_EQ(Update(hwnd, 1000, 300), (ViewportState{1096, 396, 0, 0}));
    EXPECT_FALSE(bars->Visible(0));
    EXPECT_EQ(bars->Value(0), 0);
    // Going from 150 to 0 raises exactly one event.
    EXPECT_EQ(sink.events, (std::vector<BarEvent>{{'C', 0, 0}}));

    MoveWindow(hwnd, 0, 0, 600, 400, TRUE);
    EXPECT_EQ(Update(hwnd, 1000, 300), (ViewportState{596, 396, 0, 0}));
    EXPECT_TRUE(bars->Visible(0));
    // The earlier 150 is not remembered across the hiding.
    EXPECT_EQ(bars->Value(0), 0);
}

} // namespace
} // namespace rendertest
