#pragma once
// The base of a control written for the host (a chart, a gauge, a custom button...):
// an automation object with its own child window on a form. The host delivers the
// life cycle in this order: Initialize (the window and the DC exist), then
// InitProperties for a new instance or ReadProperties for a saved one, then Resize,
// then Paint whenever the window needs it; WriteProperties when the host saves;
// Terminate when the control is taken down. Mouse positions are twips, single floats,
// relative to the client area; Button bits 1 left, 2 right, 4 middle; Shift bits
// 1 Shift, 2 Ctrl, 4 Alt.
//
// Child controls (picture boxes, text boxes, ...) are added in the constructor with
// Add<T>; their windows are made with the control's own.
#include "platform/host/Container.h"
#include "platform/host/HostWindow.h"
#include "platform/host/Menu.h"
#include "platform/host/PropertyBag.h"
#include "platform/host/StdFont.h"
#include "platform/ole/Dispatch.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class ControlSite;

// What the host tells its controls about itself.
struct AmbientProperties {
    bool UserMode = true; // false in a designer
    ole::Ref<StdFont> Font;
    OLE_COLOR BackColor = 0x8000000F;
    OLE_COLOR ForeColor = 0x80000012;
    std::u16string DisplayName;
};

class UserControl : public ole::Dispatch, public HostWindow, public Container {
public:
    ~UserControl() override;

    // The surface.
    [[nodiscard]] HWND hWnd() const { return Hwnd(); }
    // The window's own DC, taken when the window is made and valid while it lives.
    [[nodiscard]] HDC hDC() const { return m_hdc; }
    [[nodiscard]] int16_t MousePointer() const { return m_mousePointer; }
    void SetMousePointer(int16_t pointer);
    void SetMouseIcon(HCURSOR cursor) { m_mouseIcon = cursor; }
    [[nodiscard]] int16_t BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int16_t style); // 0 none, 1 fixed single
    [[nodiscard]] OLE_COLOR BackColor() const { return m_backColor; }
    void SetBackColor(OLE_COLOR color);
    [[nodiscard]] OLE_COLOR ForeColor() const { return m_foreColor; }
    void SetForeColor(OLE_COLOR color) { m_foreColor = color; }
    [[nodiscard]] ole::Ref<StdFont> Font() const { return m_font; }
    void SetFont(const StdFont& font) { m_font->Assign(font); }
    // Repaints now: Paint runs before Refresh returns.
    void Refresh();
    bool CanGetFocus = true;

    // The client area and the outer size, twips; setting Width or Height resizes the extender.
    [[nodiscard]] float ScaleWidth() const;
    [[nodiscard]] float ScaleHeight() const;
    [[nodiscard]] float Width() const;
    [[nodiscard]] float Height() const;
    void SetWidth(float twips);
    void SetHeight(float twips);

    // The host: ambient properties, the extender (null before the control is sited),
    // and the property-changed notification.
    [[nodiscard]] const AmbientProperties& Ambient() const { return m_ambient; }
    [[nodiscard]] ControlSite* Extender() const { return m_site; }
    void PropertyChanged(std::u16string_view propertyName);

    // Shows menu's entries as a popup at x, y (twips in the client area; the cursor when
    // left out) and raises the Click of the entry picked before it returns.
    void PopupMenu(Menu& menu, std::optional<float> x = {}, std::optional<float> y = {});

    [[nodiscard]] HWND ClientHwnd() const override { return Hwnd(); }
    [[nodiscard]] Form* OwnerForm() override;
    [[nodiscard]] ole::Ref<StdFont> ContainerFont() const override { return m_font; }
    [[nodiscard]] const Control* AsControl() const override;

protected:
    UserControl();

    virtual void Initialize() {}
    virtual void InitProperties() {}
    virtual void ReadProperties(PropertyBag& /*bag*/) {}
    virtual void WriteProperties(PropertyBag& /*bag*/) {}
    virtual void Resize() {}
    virtual void Paint() {}
    virtual void KeyDown(int16_t& /*keyCode*/, int16_t /*shift*/) {}
    virtual void KeyUp(int16_t& /*keyCode*/, int16_t /*shift*/) {}
    virtual void KeyPress(int16_t& /*keyAscii*/) {}
    virtual void MouseDown(int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) {}
    virtual void MouseMove(int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) {}
    virtual void MouseUp(int16_t /*button*/, int16_t /*shift*/, float /*x*/, float /*y*/) {}
    // The wheel, for the window with the focus: delta is WHEEL_DELTA a notch, positive away
    // from the user (or to the right when tilted); x, y the pointer, wherever it is. False
    // leaves the turn to the parent window.
    virtual bool MouseWheel(int16_t /*delta*/, bool /*tilted*/, int16_t /*button*/, int16_t /*shift*/,
                            float /*x*/, float /*y*/) {
        return false;
    }
    virtual void EnterFocus() {}
    virtual void ExitFocus() {}
    virtual void Terminate() {}

    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    friend class ControlSite;

    // Called by the site: the window and the life cycle, and their end.
    void Start(ControlSite& site, const PropertyBag* saved);
    void Stop();
    void Save(PropertyBag& bag) { WriteProperties(bag); }
    [[nodiscard]] DWORD Style() const;
    void HandleMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    bool HandleWheelMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    ControlSite* m_site = nullptr;
    AmbientProperties m_ambient;
    HDC m_hdc = 0;
    bool m_started = false;
    int16_t m_mousePointer = 0;
    HCURSOR m_mouseIcon = 0;
    int16_t m_borderStyle = 0;
    OLE_COLOR m_backColor = 0x8000000F;
    OLE_COLOR m_foreColor = 0x80000012;
    ole::Ref<StdFont> m_font;
};

} // namespace host
