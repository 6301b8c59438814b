/*
 * Gives a control its own child window and turns window messages into calls of its virtual event
 * methods. Start ties it to a site, makes the window, DC and child controls, then runs the life
 * cycle; Stop undoes this in reverse. Between the two, HandleMessage passes paint, size, focus,
 * key and mouse messages to the events, converting mouse positions from pixels to twips. m_started
 * marks that span: outside it, messages get the base window's handling and no event runs.
 */
#include "platform/host/UserControl.h"

#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/InputArgs.h"
#include "platform/host/StyledControl.h"
#include "platform/host/Units.h"

namespace host {

namespace {

constexpr const char* kUserControlClass = "TarnUserControl";

} // namespace

UserControl::UserControl() : m_font(ole::MakeRef<StdFont>()) {}

UserControl::~UserControl() {
    // The derived part is already gone here, so a Terminate called from this Stop reaches the
    // empty base version. A derived class gets its Terminate when Stop runs before destruction.
    Stop();
}

Form* UserControl::OwnerForm() {
    return m_site ? m_site->OwnerForm() : nullptr;
}

const Control* UserControl::AsControl() const {
    return m_site;
}

DWORD UserControl::Style() const {
    DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (m_site && m_site->Visible()) style |= WS_VISIBLE;
    if (m_site && !m_site->Enabled()) style |= WS_DISABLED;
    if (m_borderStyle != 0) style |= WS_BORDER;
    return style;
}

// A second call while started does nothing. The ambient values are filled before the window is
// made, so Initialize and the property methods can read them.
void UserControl::Start(ControlSite& site, const PropertyBag* saved) {
    if (m_started) return;
    m_site = &site;
    Form* form = site.OwnerForm();
    // Without a form the control counts as running, not as being designed.
    m_ambient.UserMode = form ? form->UserMode() : true;
    m_ambient.Font = site.Parent()->ContainerFont()->Clone();
    m_ambient.DisplayName = site.SettingsName();
    if (form) {
        m_ambient.BackColor = form->BackColor();
        m_ambient.ForeColor = form->ForeColor();
    }
    if (!CreateHandle(kUserControlClass, 0, Style(), site.PixelRect(), site.Parent()->ClientHwnd()))
        core::Raise(core::kErrInvalidCall, u"host", u"The control's window could not be made");
    m_hdc = GetDC(Hwnd());
    // Set once the window and DC exist, so messages sent during creation raise no event before
    // Initialize. The child windows come next, so Initialize can already use them.
    m_started = true;
    RealizeControls();
    Initialize();
    if (saved) {
        // ReadProperties takes a bag it may change, while the saved one is const, so it gets a
        // copy.
        PropertyBag bag = *saved;
        ReadProperties(bag);
    } else {
        InitProperties();
    }
    // Called directly because a WM_SIZE sent during window creation came before m_started was set
    // and raised no Resize.
    Resize();
}

void UserControl::Stop() {
    if (!m_started) return;
    // Cleared first, so a nested Stop returns at once and messages caused by the teardown raise no
    // events. Terminate still finds the window, the DC, the child controls and the site in place.
    m_started = false;
    Terminate();
    UnrealizeControls();
    // The DC must be given back while its window still exists.
    if (m_hdc) ReleaseDC(Hwnd(), m_hdc);
    m_hdc = 0;
    DestroyHandle();
    m_site = nullptr;
}

void UserControl::SetMousePointer(int16_t pointer) {
    m_mousePointer = pointer;
    POINT cursor;
    // Windows asks for the cursor again when the mouse moves, so a resting pointer is updated
    // here. The test keeps this from changing the cursor over another window.
    if (Hwnd() && GetCursorPos(&cursor) && WindowFromPoint(cursor) == Hwnd()) {
        HCURSOR shape = CursorForPointer(pointer, m_mouseIcon);
        SetCursor(shape ? shape : LoadCursorA(0, IDC_ARROW));
    }
}

void UserControl::SetBorderStyle(int16_t style) {
    m_borderStyle = style;
    if (!Hwnd()) return;
    LONG current = GetWindowLongA(Hwnd(), GWL_STYLE);
    SetWindowLongA(Hwnd(), GWL_STYLE,
                   style != 0 ? (current | LONG(WS_BORDER)) : (current & ~LONG(WS_BORDER)));
    // The new border bit takes effect on the frame once SWP_FRAMECHANGED makes Windows recompute
    // it; position, size and order stay as they are.
    SetWindowPos(Hwnd(), 0, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void UserControl::SetBackColor(OLE_COLOR color) {
    m_backColor = color;
    if (Hwnd()) InvalidateRect(Hwnd(), nullptr, TRUE);
}

void UserControl::Refresh() {
    if (Hwnd()) RedrawWindow(Hwnd(), nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

float UserControl::ScaleWidth() const {
    RECT client{};
    if (Hwnd()) GetClientRect(Hwnd(), &client);
    // A client rectangle starts at 0, so its right edge is the width; without a window the result
    // is 0.
    return PixelsToTwips(client.Right);
}

float UserControl::ScaleHeight() const {
    RECT client{};
    if (Hwnd()) GetClientRect(Hwnd(), &client);
    return PixelsToTwips(client.Bottom);
}

float UserControl::Width() const {
    return m_site ? m_site->Width() : 0;
}
float UserControl::Height() const {
    return m_site ? m_site->Height() : 0;
}

void UserControl::SetWidth(float twips) {
    if (m_site) m_site->SetWidth(twips);
}

void UserControl::SetHeight(float twips) {
    if (m_site) m_site->SetHeight(twips);
}

void UserControl::PropertyChanged(std::u16string_view propertyName) {
    if (m_site) m_site->MarkChanged(propertyName);
}

void UserControl::PopupMenu(Menu& menu, std::optional<float> x, std::optional<float> y) {
    if (!Hwnd()) return;
    POINT at;
    GetCursorPos(&at);
    // Each axis falls back to the cursor on its own: with x given and y left out, the menu opens
    // at x in the client area and at the cursor's height.
    if (x || y) {
        POINT client{x ? TwipsToPixels(*x) : 0, y ? TwipsToPixels(*y) : 0};
        ClientToScreen(Hwnd(), &client);
        if (x) at.x = client.x;
        if (y) at.y = client.y;
    }
    HMENU popup = menu.BuildPopup();
    // TPM_RETURNCMD makes the call return the picked entry's id, or 0 when the menu is closed
    // without a choice. The popup is destroyed before the command is raised, so a handler that
    // throws cannot leak it.
    UINT picked =
        UINT(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, Hwnd(), nullptr));
    DestroyMenu(popup);
    if (picked) menu.RaiseCommand(picked);
}

void UserControl::HandleMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (m_site && !m_site->IsEnabledInTree()) return;
    // SetFocus sends WM_SETFOCUS before it returns, so EnterFocus runs ahead of MouseDown.
    if (IsButtonDown(msg) && CanGetFocus && GetFocus() != Hwnd()) ::SetFocus(Hwnd());
    int16_t button = ButtonsOf(msg, wParam);
    int16_t shift = ShiftState();
    float x = PixelsToTwips(GET_X_LPARAM(lParam));
    float y = PixelsToTwips(GET_Y_LPARAM(lParam));
    if (msg == WM_MOUSEMOVE)
        MouseMove(button, shift, x, y);
    else if (IsButtonDown(msg))
        MouseDown(button, shift, x, y);
    else if (IsButtonUp(msg))
        MouseUp(button, shift, x, y);
}

bool UserControl::HandleWheelMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (m_site && !m_site->IsEnabledInTree()) return false;
    // Wheel messages carry screen coordinates, unlike the other mouse messages, which are relative
    // to the client area.
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(Hwnd(), &at);
    return MouseWheel(int16_t(GET_WHEEL_DELTA_WPARAM(wParam)), msg == WM_MOUSEHWHEEL, ButtonsOf(msg, wParam),
                      ShiftState(), PixelsToTwips(at.x), PixelsToTwips(at.y));
}

LRESULT UserControl::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!m_started) return HostWindow::HandleMessage(msg, wParam, lParam);
    switch (msg) {
    case WM_ERASEBKGND:
        EraseWithColor(Hwnd(), HDC(wParam), ToRgb(m_backColor));
        return 1;
    case WM_PAINT:
        PaintClientArea();
        Paint();
        return 0;
    case WM_SIZE:
        Resize();
        return 0;
    case WM_SETFOCUS:
        EnterFocus();
        return 0;
    case WM_KILLFOCUS:
        ExitFocus();
        return 0;
    case WM_SETCURSOR:
        if (SetClientCursor(Hwnd(), wParam, lParam, this, CursorForPointer(m_mousePointer, m_mouseIcon)))
            return TRUE;
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR: {
        int16_t shift = ShiftState();
        // A key taken here raises none of the key events below.
        if (TakeFocusKey(m_site, msg, wParam, shift)) return 0;
        if (msg == WM_CHAR) {
            // Going through uint8_t keeps characters above 127 positive: 0xE9 arrives as 233, not
            // -23.
            int16_t ascii = int16_t(uint8_t(wParam));
            KeyPress(ascii);
            return 0;
        }
        int16_t code = KeyCodeOf(wParam);
        msg == WM_KEYDOWN ? KeyDown(code, shift) : KeyUp(code, shift);
        return 0;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        if (HandleWheelMessage(msg, wParam, lParam)) return 0;
        break;
    default:
        if (IsMouseMessage(msg)) {
            // Windowless controls drawn in this window come first; the control's own mouse events
            // run when none of them takes the message.
            if (!RouteWindowlessMouse(msg, wParam, lParam)) HandleMouseMessage(msg, wParam, lParam);
            return 0;
        }
        break;
    }
    return HostWindow::HandleMessage(msg, wParam, lParam);
}

} // namespace host
