// EnsureVisible's passes on real bars: the bars' Change events come while Redraw is held
// False, and each pass ends in one draw with Redraw True again.
#include "BarsFixture.h"
#include "platform/core/RuntimeError.h"
#include "render/ViewportBars.h"

namespace rendertest {
namespace {

class ScrollPassTest : public BarsTest {
protected:
    // A horizontal bar as the viewport sets it for a 1000-pixel map in a 596-pixel view.
    void SetUp() override {
        BarsTest::SetUp();
        bars = MakeBars(MakeControl(600, 400));
        bars->SetVisible(0, true);
        bars->SetMax(0, 404);
        bars->SetLargeChange(0, 404);
        sink.onChange = [this] { redrawAtChange.push_back(bRedraw); };
    }
    void TearDown() override {
        sink.onChange = nullptr;
        bars = nullptr;
        BarsTest::TearDown();
    }

    rgn::ScrollPass Pass() {
        return rgn::BarsScrollPass(*bars, bRedraw, [this] {
            EXPECT_TRUE(bRedraw);
            drawnAt.push_back(bars->Value(0));
        });
    }
    std::vector<int32_t> Moves(int32_t from) const {
        std::vector<int32_t> moves;
        for (int32_t value : drawnAt) {
            moves.push_back(value - from);
            from = value;
        }
        return moves;
    }

    ole::Ref<rgn::cScrollBars> bars;
    bool bRedraw = true;
    std::vector<bool> redrawAtChange;
    std::vector<int32_t> drawnAt; // the bar's value at each draw
};

TEST_F(ScrollPassTest, AHundredPixelsTakeTwelveDrawsWithTheChangesHeld) {
    bars->SetValue(0, 150);
    redrawAtChange.clear();
    EXPECT_EQ(rgn::AnimateScroll({250, 150, 100}, {}, Pass()), 12);
    EXPECT_EQ(Moves(150), (std::vector<int32_t>{25, 19, 14, 10, 8, 6, 4, 4, 2, 2, 2, 4}));
    EXPECT_EQ(redrawAtChange, std::vector<bool>(12, false));
    EXPECT_TRUE(bRedraw);
    EXPECT_EQ(bars->Value(0), 250);
}

TEST_F(ScrollPassTest, OnePassSetsBothBarsAndDrawsOnce) {
    bars->SetValue(0, 300);
    sink.events.clear();
    const std::array<int32_t, 2> reached = Pass()({0, 0});
    EXPECT_EQ(reached, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(drawnAt, std::vector<int32_t>{0});
    // The hidden vertical bar was at 0 already: only the horizontal one changed.
    EXPECT_EQ(sink.events, (std::vector<BarEvent>{{'C', 0, 0}}));
}

TEST_F(ScrollPassTest, ATargetAtMaxStopsThereThoughTheWindowAllowsOneMore) {
    bars->SetValue(0, 380);
    EXPECT_EQ(rgn::AnimateScroll({404, 380, 80}, {}, Pass()), 2);
    EXPECT_EQ(drawnAt, (std::vector<int32_t>{400, 404}));
}

TEST_F(ScrollPassTest, RedrawComesBackWhenAChangeHandlerFails) {
    sink.onChange = [] { core::Raise(core::kErrInvalidCall); };
    EXPECT_THROW((void)Pass()({100, std::nullopt}), core::RuntimeError);
    EXPECT_TRUE(bRedraw);
    EXPECT_TRUE(drawnAt.empty());
}

} // namespace
} // namespace rendertest
