// The spin control through the real input path: steps by key and by button, the
// auto-repeat on the virtual clock, committing with Enter and on release, the hover
// watch, resizing, the property bag, and nothing left behind by a control taken down
// while it hovers or repeats.
#include "SpinFixture.h"
#include "platform/host/Image.h"

namespace spin_test {
namespace {

// The range 10 to 500 leaves out 0, so a text without a number cannot be committed under these
// settings.
constexpr const char* kBounded =
    "[TSpin1]\nMax = Long 500\nMin = Long 10\nStep = Long 10\nValue = Long 100\n";

// Change carries the numbers of the text, ValueChanged the stored values. From 495 a step of 10
// would reach 505 and stops at 500; the next Up leaves the text as it is and so raises nothing.
// Typing raises no Change either.
TEST_F(SpinTest, ArrowKeysStepTheTextWithinTheBoundsAndLeaveValueUntilEnter) {
    TSpin& spin = Place(kBounded);
    Retype("495");
    EXPECT_EQ(log->Take(), Events{});
    const struct {
        int key;
        std::u16string text;
        Events events;
    } steps[] = {
        {VK_UP, u"500", {"Change 500 495"}},
        {VK_UP, u"500", {}},
        {VK_DOWN, u"490", {"Change 490 500"}},
    };
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(Text(), step.text);
        EXPECT_EQ(log->Take(), step.events);
        EXPECT_EQ(spin.GetValue(), 100);
    }
    // The old value reported is 100, the last one stored, not one of the texts passed through on
    // the way.
    Key(VK_RETURN);
    EXPECT_EQ(log->Take(), Events{"ValueChanged 490 was 100"});
}

// No click goes into the text box first, so the key can only arrive there if the control passes
// its focus on. The step is the default 1, from 0.
TEST_F(SpinTest, FocusGivenToTheControlReachesItsTextBox) {
    Place();
    Site().SetFocus();
    Key(VK_UP);
    EXPECT_EQ(log->Take(), Events{"Change 1 0"});
}

// The error does not reach the test as an exception: it is raised while Key pumps messages and
// arrives at the error hook, which must be called exactly once.
TEST_F(SpinTest, AStepFromATextBeyond32BitsFailsWithOverflowAndLeavesTheText) {
    Place();
    std::vector<std::string> reports;
    user::SetErrorHook([&](const std::string& what) { reports.push_back(what); });
    Retype("99999999999");
    Key(VK_UP);
    // The hook refers to the local reports, so it is removed before ASSERT_EQ, which can leave the
    // test early.
    user::SetErrorHook(nullptr);
    EXPECT_EQ(Text(), u"99999999999");
    EXPECT_EQ(log->Take(), Events{});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Overflow"), std::string::npos) << reports[0];
}

// Click does not advance the virtual clock, so no repeat tick falls inside it and the one step
// comes with the release, followed by the commit.
TEST_F(SpinTest, AQuickClickStepsOnceAndCommits) {
    TSpin& spin = Place("[TSpin1]\nMax = Long 500\nValue = Long 100\n");
    Click(kUp);
    EXPECT_EQ(Text(), u"101");
    EXPECT_EQ(log->Take(), (Events{"Change 101 100", "ValueChanged 101 was 100"}));
    Click(kDown);
    Click(kDown);
    // Each click commits by itself, so the second one reports 100 as its old value, not 101.
    EXPECT_EQ(log->Take(), (Events{"Change 100 101", "ValueChanged 100 was 101", "Change 99 100",
                                   "ValueChanged 99 was 100"}));
    EXPECT_EQ(spin.GetValue(), 99);
}

// The press itself does not step. Ticks at 300, 600, 900 and 1200 ms are slow; the fourth sets the
// fast interval, so the next comes at 1300. Eight steps from 20 give 28.
TEST_F(SpinTest, HoldingAButtonRepeatsEvery300msThenEvery100msAfterFourSteps) {
    TSpin& spin = Place("[TSpin1]\nValue = Long 20\n");
    MoveTo(kUp);
    Press();
    const int64_t pressed = clock.NowMs();
    // 1650 lies between the ticks at 1600 and 1700, so the count of steps does not hang on a tick
    // at the very end.
    Run(1650);
    std::vector<int64_t> after;
    for (int64_t t : log->times)
        after.push_back(t - pressed);
    EXPECT_EQ(after, (std::vector<int64_t>{300, 600, 900, 1200, 1300, 1400, 1500, 1600}));
    EXPECT_EQ(Text(), u"28");
    EXPECT_EQ(spin.GetValue(), 20);
    log->Take();
    // The release adds no step of its own, commits, and stops the repeat.
    Release();
    EXPECT_EQ(log->Take(), Events{"ValueChanged 28 was 20"});
    // A repeat still running at the fast pace would add ten steps in this time.
    Run(1000);
    EXPECT_EQ(Text(), u"28");
    EXPECT_EQ(log->Take(), Events{});
}

// A refused text stays as typed and raises nothing. Committing an unchanged 100 still raises
// ValueChanged, and "abc" is rewritten as "0" where the range holds 0.
TEST_F(SpinTest, EnterCommitsOnlyAWholeNumberWithinTheBounds) {
    const struct {
        const char* what;
        const char* settings;
        std::string typed;
        Events events;
        std::u16string text;
    } cases[] = {
        {"above Max", kBounded, "1000", {}, u"1000"},
        {"not whole", kBounded, "12.5", {}, u"12.5"},
        {"within", kBounded, "250", {"ValueChanged 250 was 100"}, u"250"},
        {"unchanged", kBounded, "100", {"ValueChanged 100 was 100"}, u"100"},
        {"no number, 0 in range",
         "[TSpin1]\nMin = Long -5\nValue = Long 3\n",
         "abc",
         {"ValueChanged 0 was 3"},
         u"0"},
        {"no number, 0 out of range", kBounded, "abc", {}, u"abc"},
    };
    for (const auto& c : cases) {
        Place(c.settings);
        Retype(c.typed);
        EXPECT_EQ(log->Take(), Events{}) << c.what << ": typing changes only the text";
        Key(VK_RETURN);
        EXPECT_EQ(log->Take(), c.events) << c.what;
        EXPECT_EQ(Text(), c.text) << c.what;
    }
}

// 9000 is kept although Max is 500: the bounds do not hold for values set by code. OldValue still
// reads 0 even though 100 was loaded before.
TEST_F(SpinTest, ValueFromCodeShowsAnyNumberAndRaisesNothing) {
    TSpin& spin = Place(kBounded);
    spin.PutValue(9000);
    EXPECT_EQ(Text(), u"9000");
    EXPECT_EQ(spin.GetValue(), 9000);
    EXPECT_EQ(spin.GetOldValue(), 0);
    EXPECT_EQ(log->Take(), Events{});
}

// Pictures are compared by pointer, so the button must share the very object held by imgButt2 or
// imgButt1; an equal copy would fail.
TEST_F(SpinTest, TheHoverPictureShowsWhileThePointerIsOverAButton) {
    TSpin& spin = Place();
    const host::Image& up = dynamic_cast<const host::Image&>(*spin.Find(u"imgButt", 0));
    const host::Image& hoverPicture = dynamic_cast<const host::Image&>(*spin.Find(u"imgButt2", 0));
    const host::Image& normalPicture = dynamic_cast<const host::Image&>(*spin.Find(u"imgButt1", 0));
    // Counted before the pointer reaches the button, so the one extra timer below is the hover
    // watch.
    const int64_t timers = user::LiveTimerCount();
    MoveTo(kUp);
    EXPECT_EQ(up.Picture().Get(), hoverPicture.Picture().Get());
    EXPECT_EQ(user::LiveTimerCount(), timers + 1);
    // The watch keeps it while the pointer rests on the button, its last pixel row included.
    MoveTo({kUp.x, 9});
    Run(300);
    EXPECT_EQ(up.Picture().Get(), hoverPicture.Picture().Get());
    MoveTo(kText);
    // The normal picture must be back and the watch's timer gone within 100 ms of the pointer
    // leaving.
    Run(100);
    EXPECT_EQ(up.Picture().Get(), normalPicture.Picture().Get());
    EXPECT_EQ(user::LiveTimerCount(), timers);
}

TEST_F(SpinTest, AControlTakenDownWhileItHoversOrRepeatsLeavesNoTimer) {
    // The fixture's leak check counts the timers after each one closes.
    Place();
    MoveTo(kUp);
    Close();
    Place();
    // The second control is closed with the button still down, after repeat steps at 300 and 600
    // ms.
    MoveTo(kDown);
    Press();
    Run(700);
    Close();
}

// The height of 400 asked for by Place becomes 285. The text box is 315 twips narrower than the
// control: 1200 gives 885, while 150 would give -165 and is held at 0.
TEST_F(SpinTest, ResizeKeepsTheTextBoxsHeightAndTheButtonsAtTheRightEdge) {
    TSpin& spin = Place("[TSpin1]\n", 1200);
    EXPECT_EQ(Site().Height(), 285);
    EXPECT_EQ(spin.Find(u"imgButt", 0)->Left(), 915);
    EXPECT_EQ(spin.Find(u"imgButt", 1)->Left(), 915);
    EXPECT_EQ(spin.Find(u"imgButt", 1)->Top(), 150);
    EXPECT_EQ(spin.Find(u"txtZoom")->Width(), 885);
    Site().SetWidth(150);
    EXPECT_EQ(spin.Find(u"txtZoom")->Width(), 0);
}

TEST_F(SpinTest, SettingsAreReadWithTheirDefaultsAndAlwaysWritten) {
    // With an empty settings text Place skips LoadSettings, so these are the values of a control
    // placed anew.
    TSpin& fresh = Place({});
    EXPECT_EQ((std::vector{fresh.GetMax(), fresh.GetMin(), fresh.GetStep(), fresh.GetValue()}),
              (std::vector{100, 0, 1, 0}));
    EXPECT_EQ(Text(), u"0");
    EXPECT_EQ(Saved(), "[TSpin1]\nMax = Long 100\nMin = Long 0\nStep = Long 1\nValue = Long 0\n");

    TSpin& loaded = Place("[TSpin1]\nStep = Long 5\nValue = Long 42\n");
    EXPECT_EQ((std::vector{loaded.GetMax(), loaded.GetMin(), loaded.GetStep(), loaded.GetValue()}),
              (std::vector{100, 0, 5, 42}));
    EXPECT_EQ(Text(), u"42");
    EXPECT_EQ(log->Take(), Events{});
}

} // namespace
} // namespace spin_test
