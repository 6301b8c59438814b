// The host's controls as they look, compared with golden PNGs in tests/golden/host/: the
// form with every child control after some typing, and a tool window in the style of
// the Tools window (bold titles laid over blank frame captions, a closed section,
// check boxes, a centred text box, Cyrillic text in the Cyrillic character set).
#include "tests/support/Golden.h"

#include "HostFixture.h"
#include "tests/support/EventForm.h"

namespace hosttest {
namespace {

using support::EventForm;
using support::EventLog;

class GoldenTest : public HostTest {
protected:
    void Expect(const host::Form& form, const char* name) {
        input->Settle();
        support::ExpectMatchesGolden(screen->WindowShot(form.Hwnd()), name);
    }
};

// The Tools window's font: Tahoma 8.25 pt with the Cyrillic character set.
host::StdFont ToolFont(bool bold = false) {
    return host::StdFont(u"Tahoma", 8.25, bold, 204);
}

class ToolForm : public host::Form {
public:
    ToolForm() : Form(u"fTool") {
        SetCaption(u"Tools");
        SetBorderStyle(host::FormBorder::FixedToolWindow);
        SetShowInTaskbar(false);
        SetFont(ToolFont());
        Move(150, 1485, 2730, 3540);
        Title(Add<host::Label>(u"lblActive", {60, 60, 800, 195}), u"Active");
        Add<host::Label>(u"lblHover", {900, 60, 1725, 195}).SetCaption(u"n.a.");
        Title(Add<host::Label>(u"lblSelected", {60, 300, 800, 195}), u"Selected");
        Add<host::Label>(u"lblSelection", {900, 300, 1725, 195}).SetCaption(u"Карта 1");
        auto& zoom = Add<host::TextBox>(u"txtZoom", {780, 540, 765, 285});
        zoom.SetAlignment(host::TextAlign::Centre);
        zoom.SetText(u"100");

        auto& data = Add<host::Frame>(u"frData", {30, 870, 2625, 915});
        data.SetCaption(u"           ");
        Title(data.Add<host::Label>(u"lblData", {120, 0, 600, 195}), u"Data");
        data.Add<host::Label>(u"lblCaption", {90, 270, 630, 195}).SetCaption(u"Caption");
        data.Add<host::TextBox>(u"txtCaption", {720, 210, 1815, 285}).SetText(u"Озеро");
        data.Add<host::Label>(u"lblItem", {90, 600, 600, 195}).SetCaption(u"Data");
        data.Add<host::TextBox>(u"txtData", {720, 540, 1815, 285}).SetText(u"42");

        auto& closed = Add<host::Frame>(u"frPosition", {30, 1785, 2625, 195});
        closed.SetCaption(u"           ");
        closed.SetBorderStyle(0);
        Title(closed.Add<host::Label>(u"lblPosition", {120, 0, 900, 195}), u"Position");

        auto& options = Add<host::Frame>(u"frOptions", {30, 1980, 2625, 1065});
        options.SetCaption(u"           ");
        Title(options.Add<host::Label>(u"lblOptions", {120, 0, 900, 195}), u"Options");
        options.Add<host::CheckBox>(u"chkAnimation", {120, 270, 2300, 210}).SetCaption(u"Animation");
        auto& box = options.Add<host::CheckBox>(u"chkBox", {120, 510, 2300, 210});
        box.SetCaption(u"Selection Box");
        box.SetValue(host::CheckState::Checked);
        auto& grid = options.Add<host::CheckBox>(u"chkGrid", {120, 750, 2300, 210});
        grid.SetCaption(u"Move Grid Lines");
        grid.SetEnabled(false);
    }

private:
    static void Title(host::Label& label, std::u16string caption) {
        label.SetFont(ToolFont(true));
        label.SetAutoSize(true);
        label.SetCaption(std::move(caption));
    }
};

TEST_F(GoldenTest, FormWithEveryChildControl) {
    EventLog log;
    EventForm form(log);
    form.Show();
    input->Type("ab");
    form.chkBold.SetValue(host::CheckState::Checked);
    form.txtNote.SetText(u"a note");
    form.picDraw.Line(0, 0, 1500, 600, 0x0000C0);
    Expect(form, "event_form");
    form.Unload();
}

TEST_F(GoldenTest, ToolWindow) {
    ToolForm form;
    form.Show();
    Expect(form, "tool_window");
    form.Unload();
}

} // namespace
} // namespace hosttest
