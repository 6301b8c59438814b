/*
 * Builds a form of nested controls whose events are each noted as one line of text, and plays a
 * fixed session of keys and clicks on it, so that the order and arguments of the events can be
 * compared. The constructor places the controls and then attaches the handlers, while the form's
 * own events come in through the On... overrides. RunSession drives the input, using OnControl and
 * CloseBoxOf to turn control and window positions into the screen points to click. Its last click
 * is on the close box, so a form serves for one session.
 */
#include "tests/support/EventForm.h"

#include "platform/core/CodePage.h"
#include "platform/host/Units.h"

#include <algorithm>
#include <cmath>

namespace support {

namespace {

// Whole values are written without decimals, 4080 as "4080"; others get the six digits of
// std::to_string, 12.5 as "12.500000".
std::string Num(float value) {
    if (value == std::floor(value)) return std::to_string(int64_t(value));
    return std::to_string(value);
}

std::string Utf8(const std::u16string& text) {
    return core::WideToUtf8(text);
}

// A small picture drawn here: a blue square with a white diagonal.
ole::Ref<host::StdPicture> IconPicture() {
    gdi::Image image{24, 24, std::vector<uint32_t>(24 * 24, 0x2040C0)};
    for (int32_t i = 0; i < 24; ++i)
        image.pixels[size_t(i) * 24 + size_t(i)] = 0xFFFFFF;
    return host::StdPicture::FromImage(std::move(image));
}

} // namespace

// chkBold and txtNote are added through fraOptions, which therefore has to be initialized before
// them. Members are initialized in the order the class declares them, whatever the order written
// here.
EventForm::EventForm(EventLog& log)
    : Form(u"fEvents"), lblName(Add<host::Label>(u"lblName", {120, 150, 900, 255})),
      txtName(Add<host::TextBox>(u"txtName", {1080, 90, 2400, 315})),
      fraOptions(Add<host::Frame>(u"fraOptions", {120, 540, 3360, 1335})),
      chkBold(fraOptions.Add<host::CheckBox>(u"chkBold", {120, 270, 1500, 285})),
      txtNote(fraOptions.Add<host::TextBox>(u"txtNote", {120, 750, 3000, 315})),
      imgIcon(Add<host::Image>(u"imgIcon", {3720, 90, 390, 390})),
      picDraw(Add<host::PictureBox>(u"picDraw", {120, 2040, 4080, 1500})),
      lblGrow(Add<host::Label>(u"lblGrow", {4440, 150, 900, 255})), m_log(log) {
    SetCaption(u"Event Form");
    Move(1500, 1200, 6000, 4500);
    lblName.SetCaption(u"Name");
    txtName.SetText(u"");
    fraOptions.SetCaption(u"Options");
    chkBold.SetCaption(u"Bold");
    txtNote.SetText(u"");
    imgIcon.SetBorderStyle(1);
    imgIcon.SetPicture(IconPicture());
    picDraw.SetAutoRedraw(true);
    picDraw.SetBackColor(0xFFFFFF);
    lblGrow.SetCaption(u"Grow");

    // The handlers are attached after the texts and captions are set, so the SetText calls above
    // leave no Change lines in the log.
    WatchFocus(txtName, "txtName");
    WatchKeys(txtName, "txtName");
    txtName.Change = [this] { Note("txtName_Change \"" + Utf8(txtName.Text()) + "\""); };
    WatchFocus(chkBold, "chkBold");
    WatchKeys(chkBold, "chkBold");
    WatchMouse(chkBold, "chkBold");
    chkBold.Click = [this] { Note("chkBold_Click " + std::to_string(int(chkBold.Value()))); };
    WatchFocus(txtNote, "txtNote");
    txtNote.Change = [this] { Note("txtNote_Change \"" + Utf8(txtNote.Text()) + "\""); };
    WatchMouse(imgIcon, "imgIcon");
    imgIcon.Click = [this] { Note("imgIcon_Click"); };
    WatchFocus(picDraw, "picDraw");
    WatchMouse(picDraw, "picDraw");
    picDraw.Click = [this] { Note("picDraw_Click"); };
    picDraw.Resize = [this] {
        Note("picDraw_Resize " + Num(picDraw.ScaleWidth()) + " " + Num(picDraw.ScaleHeight()));
    };
    lblName.Click = [this] { Note("lblName_Click"); };
    lblGrow.Click = [this] {
        // Noted before the form is resized, so the click's line comes ahead of those the resize
        // brings. The first click takes the form from 6000 by 4500 to 6900 by 5100.
        Note("lblGrow_Click");
        Move(Left(), Top(), Width() + 900, Height() + 600);
    };
}

// The handlers hold their own copy of name: the callers pass literals, and the temporary strings
// made from them are gone once this call returns.
void EventForm::WatchFocus(host::Control& control, const std::string& name) {
    control.GotFocus = [this, name] { Note(name + "_GotFocus"); };
    control.LostFocus = [this, name] { Note(name + "_LostFocus"); };
}

// The key codes arrive by reference; the handlers only read them, so logging does not change what
// a key does.
void EventForm::WatchKeys(host::Control& control, const std::string& name) {
    control.KeyDown = [this, name](int16_t& code, int16_t shift) {
        Note(name + "_KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    };
    control.KeyUp = [this, name](int16_t& code, int16_t shift) {
        Note(name + "_KeyUp " + std::to_string(code) + " " + std::to_string(shift));
    };
    control.KeyPress = [this, name](int16_t& ascii) { Note(name + "_KeyPress " + std::to_string(ascii)); };
}

void EventForm::WatchMouse(host::Control& control, const std::string& name) {
    // Makes one handler for each event name. Keeping the bare pointer is fine because the names
    // passed are literals, which live as long as the program.
    auto note = [this, name](const char* event) {
        return [this, name, event](int16_t button, int16_t shift, float x, float y) {
            // Moves without a button are dropped, so the log shows drags but not the pointer's
            // travel from one click to the next.
            if (std::string(event) == "MouseMove" && button == 0) return;
            Note(name + "_" + event + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                 Num(x) + " " + Num(y));
        };
    };
    control.MouseDown = note("MouseDown");
    control.MouseMove = note("MouseMove");
    control.MouseUp = note("MouseUp");
}

void EventForm::OnLoad() {
    Note("Form_Load");
}

void EventForm::OnResize() {
    // Noted before picDraw is moved, so this line precedes any picDraw_Resize that follows from
    // it.
    Note("Form_Resize " + Num(ScaleWidth()) + " " + Num(ScaleHeight()));
    // Leaves 240 twips of the width and 120 below the picture: a scale height of 4000 with the top
    // at 2040 gives 1840. The max keeps a very small form from asking for a negative size.
    picDraw.Move(picDraw.Left(), picDraw.Top(), std::max(0.0f, ScaleWidth() - 240),
                 std::max(0.0f, ScaleHeight() - picDraw.Top() - 120));
}

void EventForm::OnActivate() {
    Note("Form_Activate");
}

void EventForm::OnQueryUnload(int16_t&, host::UnloadReason reason) {
    Note("Form_QueryUnload " + std::to_string(int(reason)));
}

void EventForm::OnUnload(int16_t&) {
    Note("Form_Unload");
}

// Takes pixels within the control and returns screen coordinates. A control without a window of
// its own is placed by its PixelRect in the parent's client area, so it needs a parent: a
// rectangle starting at 248,6 and the point 5,5 give 253,11 there.
POINT OnControl(const host::Control& control, int32_t x, int32_t y) {
    POINT at{x, y};
    if (control.hWnd()) {
        ClientToScreen(control.hWnd(), &at);
    } else {
        at = {control.PixelRect().Left + x, control.PixelRect().Top + y};
        ClientToScreen(control.Parent()->ClientHwnd(), &at);
    }
    return at;
}

// Asks the window itself, by hit-testing each pixel of its top right 64 by 64 corner, so no frame
// metrics are needed. The result is the middle of the pixels that answer HTCLOSE: columns 970 to
// 989 and rows 5 to 22 give 979,13.
POINT CloseBoxOf(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    constexpr int32_t kCorner = 64;
    // Starts inside out, so that the first hit sets all four sides. With no hit it stays so, and
    // the middle of the whole window is returned.
    RECT box{r.Right, r.Bottom, r.Left, r.Top};
    for (int32_t y = r.Top; y < r.Top + kCorner; ++y)
        for (int32_t x = r.Right - kCorner; x < r.Right; ++x)
            if (SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x),
                       std::max(box.Bottom, y)};
    return {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
}

// Keys go to whatever has the focus, so the order counts: the space lands where Tab has moved it.
void RunSession(EventForm& form, InputDriver& user) {
    user.Settle();
    user.Type("ab");
    user.Key("Return");
    user.Key("Tab");
    user.Key("space");
    user.Key("shift+Tab");
    user.Click(OnControl(form.chkBold, 6, 9));
    user.Click(OnControl(form.txtNote, 10, 5));
    user.Type("x");
    user.Click(OnControl(form.imgIcon, 5, 5));
    user.Drag(OnControl(form.picDraw, 20, 20), OnControl(form.picDraw, 60, 40));
    user.Click(OnControl(form.lblGrow, 4, 4));
    user.Click(OnControl(form.lblName, 4, 4));
    // The box is looked up only now, because the click on lblGrow has widened the form and moved
    // its right edge.
    user.Click(CloseBoxOf(form.Hwnd()));
}

} // namespace support
