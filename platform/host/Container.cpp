/*
 * Keeps the controls put on a container in one list that serves as ownership, creation order and
 * stacking order, back to front. Adopt gives a control its name, place and parent, and makes its
 * window if the container already has one; otherwise RealizeControls does so later. Controls
 * without a window are painted and hit-tested here in container pixels. m_windowlessPress points
 * into the list without owning, so it is cleared before its control goes.
 */
#include "platform/host/Container.h"

#include "platform/core/CodePage.h"
#include "platform/host/Form.h"
#include "platform/host/InputArgs.h"
#include "platform/host/Units.h"

#include <algorithm>

namespace host {

// Name "Box" and index 3 give "Control array element 'Box(3)' doesn't exist".
void RaiseNoSuchMember(const std::u16string& name, int16_t index) {
    core::Raise(340, u"host",
                u"Control array element '" + name + u"(" + core::Utf8ToWide(std::to_string(index)) +
                    u")' doesn't exist");
}

// ControlArray's Load calls this before it builds the new member.
void RaiseAlreadyLoaded(const std::u16string& name, int16_t index) {
    core::Raise(360, u"host",
                u"Object already loaded: " + name + u"(" + core::Utf8ToWide(std::to_string(index)) + u")");
}

Container::~Container() {
    m_windowlessPress = nullptr;
    // Last added goes first, as the platform tears down children.
    while (!m_controls.empty()) {
        // Each control leaves the list before it is torn down, so a search made meanwhile cannot
        // find it.
        std::unique_ptr<Control> control = std::move(m_controls.back());
        m_controls.pop_back();
        control->Unrealize();
    }
}

void Container::Adopt(std::unique_ptr<Control> control, std::u16string name, int16_t index,
                      const TwipsRect& rect) {
    // The reference outlives the move into m_controls below, since only the ownership moves and
    // the object stays put.
    Control& c = *control;
    c.m_name = std::move(name);
    c.m_index = index;
    c.m_parent = this;
    int32_t x = TwipsToPixels(rect.left);
    int32_t y = TwipsToPixels(rect.top);
    // A negative size counts as zero here, whereas Control::Move raises an error for it.
    c.m_rect = {x, y, x + TwipsToPixels(std::max(0.0f, rect.width)),
                y + TwipsToPixels(std::max(0.0f, rect.height))};
    if (Form* form = OwnerForm()) c.m_tabIndex = form->TakeTabIndex();
    m_controls.push_back(std::move(control));
    // Attached runs when name, parent, rectangle and list entry are in place, and before any
    // window is made.
    c.Attached();
    if (ClientHwnd()) c.Realize();
}

Control* Container::Find(std::u16string_view name, int16_t index) const {
    // Names are compared exactly, case included. Index -1 is what Add gives a control that is in
    // no array.
    for (const auto& control : m_controls)
        if (control->Name() == name && control->Index() == index) return control.get();
    return nullptr;
}

// Destroys the control on return, so the caller's reference is dead afterwards. An array's member
// table is not touched here; ControlArray's Unload erases its entry first.
void Container::Remove(Control& control) {
    auto found = std::find_if(m_controls.begin(), m_controls.end(),
                              [&](const auto& c) { return c.get() == &control; });
    if (found == m_controls.end()) return;
    if (m_windowlessPress == &control) m_windowlessPress = nullptr;
    std::unique_ptr<Control> owned = std::move(*found);
    m_controls.erase(found);
    owned->Unrealize();
    if (!owned->hWnd() && ClientHwnd()) InvalidateRect(ClientHwnd(), &owned->PixelRect(), TRUE);
}

void Container::BringToFront(Control& control, bool front) {
    auto found = std::find_if(m_controls.begin(), m_controls.end(),
                              [&](const auto& c) { return c.get() == &control; });
    if (found == m_controls.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy the control. Bringing
    // A of [A, B, C] to the front gives [B, C, A]; sending C to the back gives [C, A, B].
    std::unique_ptr<Control> owned = std::move(*found);
    m_controls.erase(found);
    if (front)
        m_controls.push_back(std::move(owned));
    else
        m_controls.insert(m_controls.begin(), std::move(owned));
    if (control.hWnd())
        SetWindowPos(control.hWnd(), front ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    else if (ClientHwnd())
        InvalidateRect(ClientHwnd(), &control.PixelRect(), TRUE);
}

void Container::RealizeControls() {
    for (const auto& control : m_controls)
        control->Realize();
}

void Container::UnrealizeControls() {
    m_windowlessPress = nullptr;
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        (*it)->Unrealize();
}

void Container::PaintWindowlessControls(HDC hdc, const RECT& area) {
    // Goes back to front so that nearer controls paint over farther ones. Rectangles that only
    // touch do not meet: one ending at 10 is skipped for an area starting at 10.
    for (const auto& control : m_controls) {
        if (control->hWnd() || !control->Visible()) continue;
        const RECT& r = control->PixelRect();
        bool meets = r.Left < area.Right && area.Left < r.Right && r.Top < area.Bottom && area.Top < r.Bottom;
        if (meets) control->PaintOnContainer(hdc);
    }
}

Control* Container::WindowlessAt(POINT client) const {
    // Runs opposite to the painting order, so the control drawn on top is found first. A disabled
    // one is found too: it takes the mouse message, and Control::HandleMouse drops it.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        Control& c = **it;
        if (c.hWnd() || !c.Visible()) continue;
        const RECT& r = c.PixelRect();
        if (client.x >= r.Left && client.x < r.Right && client.y >= r.Top && client.y < r.Bottom) return &c;
    }
    return nullptr;
}

HCURSOR Container::WindowlessCursorAt(POINT client) const {
    Control* c = WindowlessAt(client);
    return c ? c->PointerCursor() : 0;
}

void Container::PaintClientArea() {
    PAINTSTRUCT ps;
    // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
    HDC hdc = BeginPaint(ClientHwnd(), &ps);
    PaintWindowlessControls(hdc, ps.rcPaint);
    EndPaint(ClientHwnd(), &ps);
}

bool SetClientCursor(HWND hwnd, WPARAM wParam, LPARAM lParam, const Container* windowless, HCURSOR own) {
    // Child windows pass WM_SETCURSOR up to their parent, with wParam naming the child; those are
    // left alone.
    if (LOWORD(lParam) != HTCLIENT || HWND(wParam) != hwnd) return false;
    HCURSOR shape = 0;
    if (windowless) {
        POINT cursor;
        // The message carries no position, so the pointer is asked for.
        GetCursorPos(&cursor);
        ScreenToClient(hwnd, &cursor);
        shape = windowless->WindowlessCursorAt(cursor);
    }
    if (!shape) shape = own;
    if (!shape) return false;
    SetCursor(shape);
    return true;
}

bool Container::RouteWindowlessMouse(UINT msg, WPARAM wParam, LPARAM lParam) {
    POINT client{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // Chosen before the press is cleared below, so the last release still reaches the control that
    // took the press.
    Control* target = m_windowlessPress ? m_windowlessPress : WindowlessAt(client);
    if (IsButtonDown(msg) && target) m_windowlessPress = target;
    // On a release wParam holds the buttons still down. With left and right pressed, letting go of
    // the left keeps the press until the right is up.
    if (IsButtonUp(msg) && (wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0)
        m_windowlessPress = nullptr;
    if (!target) return false;
    const RECT& r = target->PixelRect();
    // Client x 25 over a control at 10 arrives as 15; during a drag past the left or top edge the
    // values go negative.
    target->HandleMouse(msg, wParam, POINT{client.x - r.Left, client.y - r.Top});
    return true;
}

} // namespace host
