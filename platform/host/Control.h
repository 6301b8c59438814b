#pragma once
// What every control placed on a form shares: its name and index, its place in its
// container (kept in pixels, read and written in twips), visibility, enabled state,
// tag, tool tip, mouse pointer and tab order, and the mouse, key and focus events.
//
// Events are plain function slots: `label.Click = [&] { ... };`. A control's window
// (if it has one) is made when its container's window is, so properties may be set
// before and after.
#include "platform/user/User.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace host {

class Container;
class Form;

// Placement in twips, as designs give it.
struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The MousePointer values that name a cursor (Custom: the control's own MouseIcon).
// MousePointer itself stays a number, since a host may set any value.
enum class PointerShape : int16_t {
    Default = 0,
    Arrow = 1,
    IBeam = 3,
    SizeAll = 5,
    SizeNESW = 6,
    SizeNS = 7,
    SizeNWSE = 8,
    SizeWE = 9,
    UpArrow = 10,
    Custom = 99,
};
// The cursor of a MousePointer value; 0 for Default and unknown values (the class cursor).
[[nodiscard]] HCURSOR CursorForPointer(int16_t pointer, HCURSOR custom = 0);

using MouseHandler = std::function<void(int16_t button, int16_t shift, float x, float y)>;
using KeyHandler = std::function<void(int16_t& keyCode, int16_t shift)>;

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    [[nodiscard]] const std::u16string& Name() const { return m_name; }
    [[nodiscard]] int16_t Index() const { return m_index; } // -1 outside a control array
    [[nodiscard]] Container* Parent() const { return m_parent; }
    [[nodiscard]] Form* OwnerForm() const;

    [[nodiscard]] float Left() const;
    [[nodiscard]] float Top() const;
    [[nodiscard]] float Width() const;
    [[nodiscard]] float Height() const;
    void SetLeft(float twips);
    void SetTop(float twips);
    void SetWidth(float twips); // error 380 when negative
    void SetHeight(float twips);
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
              std::optional<float> height = {});
    // In the container's client pixels.
    [[nodiscard]] const RECT& PixelRect() const { return m_rect; }
    void SetPixelRect(const RECT& rect);

    [[nodiscard]] bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Shown and enabled, with every container around it.
    [[nodiscard]] bool IsVisibleInTree() const;
    [[nodiscard]] bool IsEnabledInTree() const;

    std::u16string Tag;
    [[nodiscard]] const std::u16string& ToolTipText() const { return m_toolTip; }
    void SetToolTipText(std::u16string text);
    [[nodiscard]] int16_t MousePointer() const { return m_mousePointer; }
    void SetMousePointer(int16_t pointer);
    void SetMouseIcon(HCURSOR cursor) { m_mouseIcon = cursor; }
    // The cursor MousePointer asks for; 0 leaves it to the control's default.
    [[nodiscard]] HCURSOR PointerCursor() const { return CursorForPointer(m_mousePointer, m_mouseIcon); }

    [[nodiscard]] int16_t TabIndex() const { return m_tabIndex; }
    void SetTabIndex(int16_t index) { m_tabIndex = index; }
    bool TabStop = true;
    // Controls that take the keyboard focus (text box, check box, picture box, user control).
    [[nodiscard]] virtual bool CanFocus() const { return false; }
    void SetFocus();
    [[nodiscard]] bool HasFocus() const;

    // 0 for controls drawn on their container (label, image).
    [[nodiscard]] virtual HWND hWnd() const { return 0; }
    // 0: to the front of its siblings, 1: to the back.
    void ZOrder(int16_t position = 0);

    MouseHandler MouseDown;
    MouseHandler MouseMove;
    MouseHandler MouseUp;
    std::function<void()> Click;
    std::function<void()> DblClick;
    KeyHandler KeyDown;
    KeyHandler KeyUp;
    std::function<void(int16_t& keyAscii)> KeyPress;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    Control() = default;

    // The control was put in its container (Parent() is set; no window yet).
    virtual void Attached() {}
    // Creates the control's window (when it has one) under its container's window.
    virtual void Realize() {}
    virtual void Unrealize() {}
    virtual void PixelRectChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}

    // Windowless controls: drawn by the container in its paint, in container pixels.
    virtual void PaintOnContainer(HDC) {}
    // Repaints the control: its window, or its rectangle on the container.
    virtual void Invalidate();
    // The window was moved or sized by a direct call, or shown or hidden while lifted out
    // of its container: the control takes its place (parent coordinates, screen ones at
    // the top level) and visibility as they are, without moving the window again.
    void FollowWindow(const RECT& rect, bool visible);

    // Mouse input at a point in the control's own client pixels; raises MouseDown,
    // MouseMove, MouseUp, Click and DblClick as the messages go, and shows the tool tip.
    void HandleMouse(UINT msg, WPARAM wParam, POINT point);
    // A left click released on the control: raises Click (a check box first changes its value).
    virtual void Clicked();
    // Converts a client pixel into the units of the mouse events (twips unless a
    // control has a scale of its own).
    [[nodiscard]] virtual float ScaleX(int32_t px) const;
    [[nodiscard]] virtual float ScaleY(int32_t px) const;
    // Key input to the focused control: Tab moves the focus; the rest raises the events.
    // Returns the key code or character the events leave, 0 when they cancelled it or
    // the key moved the focus.
    [[nodiscard]] int16_t HandleKey(UINT msg, WPARAM wParam);
    void HandleFocus(bool gained);

private:
    friend class Container;

    // After the control was hidden or disabled: the focus leaves it (or a control in it).
    void FocusElsewhereIfUnusable();

    std::u16string m_name;
    int16_t m_index = -1;
    Container* m_parent = nullptr;
    RECT m_rect;
    bool m_visible = true;
    bool m_enabled = true;
    std::u16string m_toolTip;
    int16_t m_mousePointer = int16_t(PointerShape::Default);
    HCURSOR m_mouseIcon = 0;
    int16_t m_tabIndex = 0;
    int16_t m_pressedButtons = 0; // buttons pressed on this control, for Click
};

} // namespace host
