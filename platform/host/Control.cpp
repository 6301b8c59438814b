/*
 * Holds what controls share: place, visibility, enabled state, pointer, focus and the raising of
 * input events. The rectangle is kept in the container's client pixels, while the properties speak
 * twips. A control without a window uses its container's window for repainting and hit-testing, so
 * many methods branch on hWnd(). Setters store the new state first, then move the focus or
 * repaint, and call a changed hook that derived classes can act on.
 */
#include "platform/host/Control.h"

#include "platform/core/RuntimeError.h"
#include "platform/host/Container.h"
#include "platform/host/Form.h"
#include "platform/host/InputArgs.h"
#include "platform/host/ToolTip.h"
#include "platform/host/Units.h"

namespace host {

// Returns 0 for a value with no cursor here, and for Custom when no icon is given; SetClientCursor
// then falls back to the window's own cursor. The LoadCursor handles are shared by the system and
// must not be destroyed.
HCURSOR CursorForPointer(int16_t pointer, HCURSOR custom) {
    switch (PointerShape(pointer)) {
    case PointerShape::Arrow:
        return LoadCursorA(0, IDC_ARROW);
    case PointerShape::IBeam:
        return LoadCursorA(0, IDC_IBEAM);
    case PointerShape::SizeAll:
        return LoadCursorA(0, IDC_SIZEALL);
    case PointerShape::SizeNESW:
        return LoadCursorA(0, IDC_SIZENESW);
    case PointerShape::SizeNS:
        return LoadCursorA(0, IDC_SIZENS);
    case PointerShape::SizeNWSE:
        return LoadCursorA(0, IDC_SIZENWSE);
    case PointerShape::SizeWE:
        return LoadCursorA(0, IDC_SIZEWE);
    case PointerShape::UpArrow:
        return LoadCursorA(0, IDC_UPARROW);
    case PointerShape::Custom:
        return custom;
    default:
        return 0;
    }
}

Control::~Control() {
    // HandleMouse passes this control to TrackToolTip, so the tooltip code must let go of it
    // before the object is gone.
    ForgetToolTip(*this);
}

Form* Control::OwnerForm() const {
    return m_parent ? m_parent->OwnerForm() : nullptr;
}

float Control::Left() const {
    return PixelsToTwips(m_rect.Left);
}
float Control::Top() const {
    return PixelsToTwips(m_rect.Top);
}
float Control::Width() const {
    return PixelsToTwips(m_rect.Right - m_rect.Left);
}
float Control::Height() const {
    return PixelsToTwips(m_rect.Bottom - m_rect.Top);
}

void Control::SetLeft(float twips) {
    Move(twips);
}
void Control::SetTop(float twips) {
    // Move requires a left, so the present one is passed along, going through twips and back to
    // pixels.
    Move(Left(), twips);
}
void Control::SetWidth(float twips) {
    Move(Left(), Top(), twips);
}
void Control::SetHeight(float twips) {
    Move(Left(), Top(), Width(), twips);
}

void Control::Move(float left, std::optional<float> top, std::optional<float> width,
                   std::optional<float> height) {
    // Checked before anything changes, so a refused size leaves the control where it was.
    if ((width && *width < 0) || (height && *height < 0)) core::Raise(core::kErrInvalidPropertyValue);
    RECT r = m_rect;
    int32_t x = TwipsToPixels(left);
    // Values left out come straight from the pixel rectangle. For {10, 20, 110, 50}, a new left of
    // 30 pixels alone gives {30, 20, 130, 50}: the control moves and keeps its size.
    int32_t y = top ? TwipsToPixels(*top) : r.Top;
    int32_t w = width ? TwipsToPixels(*width) : r.Right - r.Left;
    int32_t h = height ? TwipsToPixels(*height) : r.Bottom - r.Top;
    SetPixelRect({x, y, x + w, y + h});
}

void Control::SetPixelRect(const RECT& rect) {
    if (rect == m_rect) return;
    RECT old = m_rect;
    m_rect = rect;
    if (!hWnd() && m_parent && m_parent->ClientHwnd()) {
        // Both places need repainting: the old one to uncover what lay beneath, the new one to
        // show the control.
        InvalidateRect(m_parent->ClientHwnd(), &old, TRUE);
        InvalidateRect(m_parent->ClientHwnd(), &m_rect, TRUE);
    }
    PixelRectChanged();
}

// Stores the state without repainting or calling PixelRectChanged and VisibleChanged, unlike
// SetPixelRect and SetVisible.
void Control::FollowWindow(const RECT& rect, bool visible) {
    m_rect = rect;
    m_visible = visible;
}

void Control::SetVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    // The flag must already be false, because the focus check reads it through IsVisibleInTree.
    if (!visible) FocusElsewhereIfUnusable();
    if (!hWnd() && m_parent && m_parent->ClientHwnd()) InvalidateRect(m_parent->ClientHwnd(), &m_rect, TRUE);
    VisibleChanged();
}

void Control::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    // As in SetVisible, the check depends on m_enabled having been stored.
    if (!enabled) FocusElsewhereIfUnusable();
    EnabledChanged();
    Invalidate();
}

void Control::FocusElsewhereIfUnusable() {
    Form* form = OwnerForm();
    // Looks at the form's active control and not at this one: hiding or disabling a container also
    // makes the focused control inside it unusable.
    Control* focused = form ? form->ActiveControl() : nullptr;
    if (focused && (!focused->IsVisibleInTree() || !focused->IsEnabledInTree()))
        form->MoveFocus(focused, false);
}

bool Control::IsVisibleInTree() const {
    if (!m_visible) return false;
    if (!m_parent) return true;
    const Control* outer = m_parent->AsControl();
    // Climbs through each container that is itself a control until one says no or the outermost is
    // reached. A visible control in a hidden frame therefore counts as hidden.
    return m_parent->ContainerVisible() && (!outer || outer->IsVisibleInTree());
}

bool Control::IsEnabledInTree() const {
    if (!m_enabled) return false;
    if (!m_parent) return true;
    const Control* outer = m_parent->AsControl();
    return m_parent->ContainerEnabled() && (!outer || outer->IsEnabledInTree());
}

void Control::SetToolTipText(std::u16string text) {
    // Setting the same text again leaves a tooltip in progress alone.
    if (text != m_toolTip) ForgetToolTip(*this);
    m_toolTip = std::move(text);
}

void Control::SetMousePointer(int16_t pointer) {
    m_mousePointer = pointer;
    // A new pointer shows at once when the mouse is over the control, as on the platform.
    POINT cursor;
    if (!m_parent || !m_parent->ClientHwnd() || !GetCursorPos(&cursor)) return;
    HWND under = WindowFromPoint(cursor);
    // A windowless control shares its container's window, so finding that window under the pointer
    // is not enough; the hit test below also rules out a control lying in front.
    HWND mine = hWnd() ? hWnd() : m_parent->ClientHwnd();
    if (under != mine) return;
    if (!hWnd()) {
        POINT client = cursor;
        ScreenToClient(mine, &client);
        if (m_parent->WindowlessAt(client) != this) return;
    }
    HCURSOR cursorHandle = CursorForPointer(pointer, m_mouseIcon);
    // A pointer value without a cursor shows the arrow here.
    SetCursor(cursorHandle ? cursorHandle : LoadCursorA(0, IDC_ARROW));
}

void Control::SetFocus() {
    // A control that cannot take the focus ignores the call, while one that could but is hidden or
    // disabled raises the error.
    if (!CanFocus()) return;
    if (!IsVisibleInTree() || !IsEnabledInTree())
        core::Raise(core::kErrInvalidCall, u"host", u"Invalid procedure call or argument");
    // The leading :: reaches the Windows function; without it the name would mean this method.
    if (hWnd()) ::SetFocus(hWnd());
}

bool Control::HasFocus() const {
    return hWnd() && GetFocus() == hWnd();
}

void Control::ZOrder(int16_t position) {
    // Zero brings the control to the front; any other value sends it to the back.
    if (m_parent) m_parent->BringToFront(*this, position == 0);
}

void Control::Invalidate() {
    if (hWnd())
        InvalidateRect(hWnd(), nullptr, TRUE);
    else if (m_parent && m_parent->ClientHwnd())
        InvalidateRect(m_parent->ClientHwnd(), &m_rect, TRUE);
}

float Control::ScaleX(int32_t px) const {
    return PixelsToTwips(px);
}
float Control::ScaleY(int32_t px) const {
    return PixelsToTwips(px);
}

// Takes point in the control's own pixels and hands the events twips. A plain left click raises
// MouseDown, MouseUp and then Clicked, which subclasses override to act on it.
void Control::HandleMouse(UINT msg, WPARAM wParam, POINT point) {
    if (!IsEnabledInTree()) return;
    int16_t shift = ShiftState();
    int16_t button = ButtonsOf(msg, wParam);
    float x = ScaleX(point.x);
    float y = ScaleY(point.y);
    if (msg == WM_MOUSEMOVE) {
        // Moves feed the tooltip only when there is text; any other message that gets this far
        // dismisses it.
        if (!m_toolTip.empty()) TrackToolTip(*this);
        if (MouseMove) MouseMove(button, shift, x, y);
        return;
    }
    DismissToolTip();
    if (msg == WM_LBUTTONDBLCLK) {
        m_pressedButtons |= button;
        if (DblClick) DblClick();
        return;
    }
    if (IsButtonDown(msg)) {
        m_pressedButtons |= button;
        if (MouseDown) MouseDown(button, shift, x, y);
        return;
    }
    if (!IsButtonUp(msg)) return;
    // Read before the bit is cleared. A release whose press went elsewhere still raises MouseUp,
    // but no click.
    bool wasPressed = (m_pressedButtons & button) != 0;
    m_pressedButtons &= int16_t(~button);
    if (MouseUp) MouseUp(button, shift, x, y);
    RECT own{0, 0, m_rect.Right - m_rect.Left, m_rect.Bottom - m_rect.Top};
    // The far edges are outside: a control 100 pixels wide takes x from 0 to 99.
    bool inside = point.x >= own.Left && point.x < own.Right && point.y >= own.Top && point.y < own.Bottom;
    if (button == kButtonLeft && wasPressed && inside) Clicked();
}

void Control::Clicked() {
    if (Click) Click();
}

// Returns the code after raising the event, or 0 when the control is disabled or TakeFocusKey used
// the key, in which case no event is raised.
int16_t Control::HandleKey(UINT msg, WPARAM wParam) {
    if (!IsEnabledInTree()) return 0;
    int16_t shift = ShiftState();
    if (TakeFocusKey(this, msg, wParam, shift)) return 0;
    // Going through uint8_t keeps characters in 0 to 255: 0xE9 arrives as 233 and not as a
    // negative number.
    int16_t code = msg == WM_CHAR ? int16_t(uint8_t(wParam)) : KeyCodeOf(wParam);
    if (msg == WM_KEYDOWN && KeyDown) KeyDown(code, shift);
    if (msg == WM_KEYUP && KeyUp) KeyUp(code, shift);
    if (msg == WM_CHAR && KeyPress) KeyPress(code);
    return code;
}

void Control::HandleFocus(bool gained) {
    // The focus leaving as an unloaded form's window goes raises nothing.
    Form* form = OwnerForm();
    // A control that belongs to no form passes this test and still raises its focus events.
    if (form && !form->IsLoaded()) return;
    if (gained && GotFocus) GotFocus();
    if (!gained && LostFocus) LostFocus();
}

} // namespace host
