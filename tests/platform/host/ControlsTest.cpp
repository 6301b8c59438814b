// The child controls one by one, driven through the headless screen: the text box's
// editing keys, mouse selection and clipboard, the check box's Click rule, a disabled
// frame, the image's drawing, focus on activation and by click, and tool tips.
#include "HostFixture.h"
#include "platform/core/RuntimeError.h"
#include "platform/host/ToolTip.h"
#include "platform/user/DisplayBackend.h"
#include "tests/support/EventForm.h"

namespace hosttest {
namespace {

using support::EventForm;
using support::OnControl;

class ControlsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        form = std::make_unique<host::Form>(u"fTest");
        // Sizes are in units of 15 to the pixel, so the form is 400 x 300 pixels. Mouse positions
        // in the tests are in pixels.
        form->Move(0, 0, 6000, 4500);
    }
    void TearDown() override {
        // The form goes first, while the host that the base class set up is still there for its
        // windows.
        form.reset();
        HostTest::TearDown();
    }
    // Tests add their controls and handlers first and then call this, so that input is sent only
    // once the form is up and the queue has settled.
    void Show() {
        form->Show();
        input->Settle();
    }

    std::unique_ptr<host::Form> form;
};

TEST_F(ControlsTest, TextBoxEditsWithKeysAndTheKeyEventsCanChangeOrCancelThem) {
    auto& box = form->Add<host::TextBox>(u"txt", {0, 0, 3000, 315});
    // Emptied before the Change handler is set, so this edit is not counted.
    box.SetText(u"");
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.KeyPress = [](int16_t& ascii) {
        // Zero cancels the key. It also falls outside the letter range of the next test, so a
        // cancelled q is not turned into anything else.
        if (ascii == 'q') ascii = 0;                          // cancelled
        if (ascii >= 'a' && ascii <= 'z') ascii -= 'a' - 'A'; // typed as a capital
    };
    box.KeyDown = [](int16_t& code, int16_t) {
        // Clearing the code in KeyDown stops the key before it edits, which is why the Delete step
        // leaves "XC" as it was.
        if (code == VK_DELETE) code = 0;
    };
    Show();
    const struct {
        const char* keys; // typed when it has no '+' and is longer than a key name
        std::u16string text;
        int32_t selStart, selLength;
    } steps[] = {
        {"abqc", u"ABC", 3, 0},    {"Left", u"ABC", 2, 0},  {"shift+Home", u"ABC", 0, 2},
        {"x", u"XC", 1, 0},        {"Delete", u"XC", 1, 0}, {"BackSpace", u"C", 0, 0},
        {"shift+End", u"C", 0, 1}, {"ctrl+x", u"", 0, 0},   {"ctrl+v", u"C", 1, 0},
        {"ctrl+v", u"CC", 2, 0},   {"Home", u"CC", 0, 0},   {"Return", u"CC", 0, 0},
    };
    for (const auto& step : steps) {
        std::string keys = step.keys;
        // Only the two strings of plain letters are typed. Names such as Left and combinations
        // such as ctrl+x go to Key.
        bool typed = keys.find('+') == std::string::npos && (keys == "x" || keys == "abqc");
        typed ? input->Type(keys) : input->Key(keys);
        EXPECT_EQ(box.Text(), step.text) << keys;
        EXPECT_EQ(box.SelStart(), step.selStart) << keys;
        EXPECT_EQ(box.SelLength(), step.selLength) << keys;
    }
    EXPECT_EQ(user::Backend().ClipboardText(), "C");
    // Three letters, the x that replaces "AB", the BackSpace, the cut and two pastes make eight.
    // The cancelled q and Delete, the caret moves and Return add nothing.
    EXPECT_EQ(changes, 8);
    form->Unload();
}

TEST_F(ControlsTest, TextBoxRaisesChangeOnlyForADifferentTextAndKeepsMaxLength) {
    auto& box = form->Add<host::TextBox>(u"txt", {0, 0, 3000, 315});
    int changes = 0;
    box.Change = [&] { ++changes; };
    EXPECT_EQ(box.Text(), u"txt"); // a new box shows its name
    box.SetText(u"txt");
    EXPECT_EQ(changes, 0);
    box.SetText(u"1234");
    EXPECT_EQ(changes, 1);
    box.SetMaxLength(5);
    Show();
    // The caret is put after "1234", so there is room for one more character: 5 goes in, 6 and 7
    // are refused, and Change comes once.
    box.SetSelStart(4);
    input->Type("567");
    EXPECT_EQ(box.Text(), u"12345");
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(box.SetMaxLength(-1), core::RuntimeError);
    EXPECT_THROW(box.SetAlignment(host::TextAlign(3)), core::RuntimeError);
    form->Unload();
}

TEST_F(ControlsTest, TextBoxSelectsWithTheMouse) {
    auto& box = form->Add<host::TextBox>(u"txt", {0, 0, 3000, 315});
    box.SetText(u"one two three");
    Show();
    // Each character's middle, found from where a click there puts the caret.
    auto caretAfterClickAt = [&](int32_t x) {
        input->Click(OnControl(box, x, 5));
        return box.SelStart();
    };
    int32_t start = caretAfterClickAt(2);
    EXPECT_EQ(start, 0);
    int32_t x = 2;
    // Steps right a pixel at a time until a click lands before "two", at index 4. This finds the
    // place without relying on the font's widths.
    while (caretAfterClickAt(x) < 4)
        ++x;
    input->Drag(OnControl(box, x, 5), OnControl(box, 2000, 5)); // past the end
    EXPECT_EQ(box.SelText(), u"two three");
    // Moves only the caret end of the selection; the end where the drag began stays at 4.
    input->Key("shift+Left");
    EXPECT_EQ(box.SelText(), u"two thre");
    EXPECT_EQ(box.SelStart(), 4);
    form->Unload();
}

TEST_F(ControlsTest, CheckBoxClickComesOnlyWithAChangedValue) {
    auto& check = form->Add<host::CheckBox>(u"chk", {0, 0, 1500, 285});
    using enum host::CheckState;
    std::vector<host::CheckState> clicks;
    // Reads the value inside the handler, so the list also proves that the new value is in place
    // before Click is raised.
    check.Click = [&] { clicks.push_back(check.Value()); };
    check.SetValue(Unchecked); // the value it has: nothing
    check.SetValue(Checked);
    check.SetValue(Checked);
    check.SetValue(Greyed);
    EXPECT_THROW(check.SetValue(host::CheckState(3)), core::RuntimeError);
    EXPECT_EQ(clicks, (std::vector{Checked, Greyed}));
    Show();
    input->Click(OnControl(check, 5, 9));                          // greyed goes to unchecked
    // A press that is released outside changes nothing. The space after it therefore finds the box
    // unchecked and checks it, which gives the last entry.
    input->Drag(OnControl(check, 5, 9), OnControl(check, 5, 200)); // released outside
    input->Key("space");
    EXPECT_EQ(clicks, (std::vector{Checked, Greyed, Unchecked, Checked}));
    form->Unload();
}

TEST_F(ControlsTest, DisabledFrameDisablesWhatItHolds) {
    auto& first = form->Add<host::TextBox>(u"txtFirst", {0, 0, 1500, 315});
    auto& frame = form->Add<host::Frame>(u"fra", {0, 600, 3000, 1500});
    auto& inside = frame.Add<host::TextBox>(u"txtInside", {120, 300, 1500, 315});
    auto& check = frame.Add<host::CheckBox>(u"chk", {120, 800, 1500, 285});
    auto& last = form->Add<host::TextBox>(u"txtLast", {0, 2400, 1500, 315});
    Show();
    input->Click(OnControl(inside, 5, 5));
    ASSERT_EQ(form->ActiveControl(), &inside);
    // The text box itself stays enabled; it is the disabled parent that takes it out of use. The
    // focus skips the check box in the same frame and goes to the next control outside.
    frame.SetEnabled(false);
    EXPECT_FALSE(inside.IsEnabledInTree());
    EXPECT_EQ(form->ActiveControl(), &last); // the focus left the frame
    input->Click(OnControl(check, 5, 9));
    EXPECT_EQ(check.Value(), host::CheckState::Unchecked);
    EXPECT_EQ(form->ActiveControl(), &last);
    // Tab wraps from the last control to the first. Once the frame is enabled again, the next Tab
    // enters it at the text box.
    input->Key("Tab");
    EXPECT_EQ(form->ActiveControl(), &first); // past the frame's controls
    EXPECT_THROW(inside.SetFocus(), core::RuntimeError);
    frame.SetEnabled(true);
    input->Key("Tab");
    EXPECT_EQ(form->ActiveControl(), &inside);
    form->Unload();
}

TEST_F(ControlsTest, FocusReturnsOnActivationAndAClickGivesItWhateverTabStopSays) {
    auto& a = form->Add<host::TextBox>(u"txtA", {0, 0, 1500, 315});
    auto& b = form->Add<host::TextBox>(u"txtB", {0, 600, 1500, 315});
    auto& c = form->Add<host::CheckBox>(u"chkC", {0, 1200, 1500, 285});
    b.TabStop = false;
    Show();
    EXPECT_EQ(form->ActiveControl(), &a); // the first in tab order
    input->Key("Tab");
    EXPECT_EQ(form->ActiveControl(), &c); // b is left out
    input->Click(OnControl(b, 5, 5));
    EXPECT_EQ(form->ActiveControl(), &b);
    host::Form other(u"fOther");
    // Placed at 7500 / 15 = 500 pixels, to the right of the 400-pixel form, so the first form's
    // caption stays free to be clicked.
    other.Move(7500, 0, 3000, 3000);
    other.Show();
    EXPECT_EQ(GetActiveWindow(), other.Hwnd());
    // The point is in screen pixels and the form stands at 0, 0. Clicking the caption activates
    // the form without choosing a control, so the focus has to come from what the form remembers.
    input->Click(POINT{40, 10}); // the first form's caption
    EXPECT_EQ(GetActiveWindow(), form->Hwnd());
    EXPECT_EQ(form->ActiveControl(), &b);
    // Hiding the focused control must move the focus elsewhere.
    b.SetVisible(false);
    EXPECT_NE(form->ActiveControl(), &b);
    other.Unload();
    form->Unload();
}

TEST_F(ControlsTest, UnloadedFormShowsAgainWithItsControls) {
    auto& frame = form->Add<host::Frame>(u"fra", {0, 0, 3000, 1500});
    auto& box = frame.Add<host::TextBox>(u"txt", {120, 300, 1500, 315});
    form->Show();
    ASSERT_TRUE(form->Unload());
    EXPECT_EQ(box.hWnd(), 0u);
    // There is no window at this point, so the control has to hold the text itself and hand it to
    // the window made by the next Show.
    box.SetText(u"kept");
    form->Show();
    ASSERT_NE(box.hWnd(), 0u);
    EXPECT_TRUE(IsChild(frame.hWnd(), box.hWnd()));
    EXPECT_EQ(form->ActiveControl(), &box);
    // The caret of the new window starts at 0, so the letter lands in front of the text.
    input->Type("s");
    EXPECT_EQ(box.Text(), u"skept");
    form->Unload();
}

TEST_F(ControlsTest, ImageDrawsItsPictureInsideItsBorderOverTheForm) {
    form->SetBackColor(0x00FF00);
    auto& image = form->Add<host::Image>(u"img", {150, 150, 300, 300}); // 20 x 20 pixels
    image.SetBorderStyle(1);
    // Image pixels have red in the high byte, so this 8 x 8 picture is blue.
    image.SetPicture(host::StdPicture::FromImage({8, 8, std::vector<uint32_t>(64, 0x0000FF)}));
    Show();
    gdi::Image shot = screen->WindowShot(form->Hwnd());
    POINT origin = OnControl(image, 0, 0);
    RECT window;
    GetWindowRect(form->Hwnd(), &window);
    auto at = [&](int32_t x, int32_t y) {
        // The shot starts at the window's top left corner, caption included, while OnControl gives
        // screen positions. Subtracting the window's place turns one into the other.
        return shot.At(origin.x - window.Left + x, origin.y - window.Top + y);
    };
    // The border takes pixels 0 and 19, and the picture, at its natural size, covers 1 to 8. From
    // 9 on the form's green shows through, as it does just outside at -1.
    const struct {
        int32_t x, y;
        uint32_t rgb;
    } probes[] = {{0, 0, 0x000000}, {19, 19, 0x000000}, {1, 1, 0x0000FF}, {8, 8, 0x0000FF},
                  {9, 9, 0x00FF00}, {18, 1, 0x00FF00},  {-1, 5, 0x00FF00}};
    for (const auto& p : probes)
        EXPECT_EQ(at(p.x, p.y), p.rgb) << p.x << "," << p.y;
    form->Unload();
}

TEST_F(ControlsTest, ToolTipShowsAfterTheDelayAndGoesWithThePointerOrAPress) {
    auto& label = form->Add<host::Label>(u"lbl", {300, 300, 1500, 255});
    auto& other = form->Add<host::Label>(u"lblOther", {300, 1200, 1500, 255});
    label.SetToolTipText(u"Add a line");
    other.SetToolTipText(u"Other");
    Show();
    // Counted once the form is up, as the baseline for the last check: when the tips are gone, no
    // timer of theirs may remain.
    size_t timers = user::LiveTimerCount();
    input->MoveTo(OnControl(label, 5, 5));
    input->Settle();
    // Stops 100 ms short of the delay; the next step completes it exactly.
    Advance(host::kToolTipDelayMs - 100);
    EXPECT_EQ(host::ShownToolTip(), 0u);
    Advance(100);
    HWND tip = host::ShownToolTip();
    ASSERT_NE(tip, 0u);
    RECT r;
    GetWindowRect(tip, &r);
    EXPECT_GT(r.Top, OnControl(label, 5, 5).y); // below the pointer
    EXPECT_NE(GetActiveWindow(), tip);
    input->Press();
    input->Settle();
    EXPECT_EQ(host::ShownToolTip(), 0u);
    input->Release();
    // The pointer has rested on the label for another full delay, yet the press keeps the tip
    // away. Moving to the other label starts afresh.
    Advance(host::kToolTipDelayMs);
    EXPECT_EQ(host::ShownToolTip(), 0u); // not again until the pointer leaves
    input->MoveTo(OnControl(other, 5, 5));
    input->Settle();
    Advance(host::kToolTipDelayMs);
    EXPECT_NE(host::ShownToolTip(), 0u);
    input->MoveTo(OnControl(other, 5, 100)); // off both labels
    input->Settle();
    // Leaving the label is noticed by polling, so the tip may stay for up to one poll interval.
    Advance(host::kToolTipPollMs);
    EXPECT_EQ(host::ShownToolTip(), 0u);
    EXPECT_EQ(user::LiveTimerCount(), timers);
    form->Unload();
}

} // namespace
} // namespace hosttest
