// The form with every child control, driven through the headless screen: the events of
// typing, Enter, focus moves by Tab and by click, the check box by key and mouse, a drag,
// a resize and the close box, in order.
#include "tests/support/EventForm.h"

#include "HostFixture.h"

namespace hosttest {
namespace {

using support::EventForm;
using support::EventLog;
using support::RunSession;

class EventFormTest : public HostTest {};

TEST_F(EventFormTest, SessionGivesTheEventsInOrder) {
    EventLog log;
    {
        EventForm form(log);
        form.Show();
        RunSession(form, *input);
        EXPECT_FALSE(form.IsLoaded());
        // The form and its controls outlive the windows.
        EXPECT_EQ(form.txtName.Text(), u"ab");
        EXPECT_EQ(form.txtNote.Text(), u"x");
        EXPECT_EQ(form.txtName.hWnd(), 0u);
    }
    const EventLog expected = {
        // Show: Resize comes before the form shows, the focus with its activation.
        "Form_Load", "Form_Resize 5880 4095", "picDraw_Resize 5580 1875", "Form_Activate", "txtName_GotFocus",
        // Typing "ab" and Enter.
        "txtName_KeyDown 65 0", "txtName_KeyPress 97", "txtName_Change \"a\"", "txtName_KeyUp 65 0",
        "txtName_KeyDown 66 0", "txtName_KeyPress 98", "txtName_Change \"ab\"", "txtName_KeyUp 66 0",
        "txtName_KeyDown 13 0", "txtName_KeyPress 13", "txtName_KeyUp 13 0",
        // Tab into the frame: its key up reaches the control it went to.
        "txtName_LostFocus", "chkBold_GotFocus", "chkBold_KeyUp 9 0",
        // Space ticks the check box.
        "chkBold_KeyDown 32 0", "chkBold_KeyPress 32", "chkBold_KeyUp 32 0", "chkBold_Click 1",
        // Shift+Tab back.
        "chkBold_KeyDown 16 1", "chkBold_LostFocus", "txtName_GotFocus", "txtName_KeyUp 9 1",
        "txtName_KeyUp 16 0",
        // A click on the check box takes the focus and unticks it.
        "txtName_LostFocus", "chkBold_GotFocus", "chkBold_MouseDown 1 0 90 135", "chkBold_MouseUp 1 0 90 135",
        "chkBold_Click 0",
        // A click in the other text box, and typing there.
        "chkBold_LostFocus", "txtNote_GotFocus", "txtNote_Change \"x\"",
        // The image takes no focus.
        "imgIcon_MouseDown 1 0 75 75", "imgIcon_MouseUp 1 0 75 75", "imgIcon_Click",
        // A drag on the picture box.
        "txtNote_LostFocus", "picDraw_GotFocus", "picDraw_MouseDown 1 0 300 300",
        "picDraw_MouseMove 1 0 900 600", "picDraw_MouseUp 1 0 900 600", "picDraw_Click",
        // The form grows, and the picture box with it.
        "lblGrow_Click", "Form_Resize 6780 4695", "picDraw_Resize 6480 2475", "lblName_Click",
        // The close box.
        "Form_QueryUnload 0", "Form_Unload"};
    EXPECT_EQ(log, expected);
}

} // namespace
} // namespace hosttest
