#pragma once
// An intrinsic control with a window of its own (picture box, frame, text box, check
// box): the window follows the control's place, visibility and enabled state, and its
// messages become the control's events. Subclasses paint their client area.
#include "platform/host/HostWindow.h"
#include "platform/host/StyledControl.h"

namespace host {

class WindowedControl : public StyledControl, public HostWindow {
public:
    [[nodiscard]] HWND hWnd() const override { return Hwnd(); }
    void Refresh();

protected:
    explicit WindowedControl(const char* className) : m_className(className) {}
    ~WindowedControl() override;

    [[nodiscard]] virtual DWORD Style() const;
    [[nodiscard]] virtual DWORD ExStyle() const { return 0; }
    // Painting of the client area, after the back colour was filled.
    virtual void PaintClient(HDC /*hdc*/, const RECT& /*update*/) {}
    // Called with each mouse message before the events are raised; true takes it.
    virtual bool PreviewMouse(UINT /*msg*/, WPARAM /*wParam*/, POINT /*point*/) { return false; }
    // Called after the key events with the key code or character they left (never 0).
    virtual void AfterKey(UINT /*msg*/, int16_t /*code*/) {}
    virtual void Realized() {}
    // The cursor over the client area when MousePointer is Default (0: the arrow).
    [[nodiscard]] virtual HCURSOR DefaultCursor() const { return 0; }
    // The container whose windowless controls live in this window, if any.
    [[nodiscard]] virtual const Container* WindowlessHost() const { return nullptr; }
    void ReapplyStyle();

    void Realize() override;
    void Unrealize() override;
    void PixelRectChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    const char* m_className;
};

} // namespace host
