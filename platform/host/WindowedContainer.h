#pragma once
// A windowed control that holds controls (picture box, frame): their windows are made
// with its own and go with it, and its windowless controls are drawn over its client
// area and get the mouse input that falls on them. Hiding or disabling it reaches
// every control inside.
#include "platform/host/Container.h"
#include "platform/host/WindowedControl.h"

namespace host {

class WindowedContainer : public WindowedControl, public Container {
public:
    [[nodiscard]] HWND ClientHwnd() const override { return Hwnd(); }
    [[nodiscard]] Form* OwnerForm() override { return Control::OwnerForm(); }
    [[nodiscard]] ole::Ref<StdFont> ContainerFont() const override { return Font(); }
    [[nodiscard]] const Control* AsControl() const override { return this; }

protected:
    using WindowedControl::WindowedControl;
    ~WindowedContainer() override;

    void Realized() override { RealizeControls(); }
    void Unrealize() override;
    void EnabledChanged() override;
    bool PreviewMouse(UINT msg, WPARAM wParam, POINT point) override;
    [[nodiscard]] const Container* WindowlessHost() const override { return this; }
};

} // namespace host
