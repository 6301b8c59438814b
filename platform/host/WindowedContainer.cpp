/*
 * Ties the controls inside to the container's window: its end, its enabled state and its mouse
 * input.
 */
#include "platform/host/WindowedContainer.h"

namespace host {

WindowedContainer::~WindowedContainer() {
    WindowedContainer::Unrealize();
}

void WindowedContainer::Unrealize() {
    if (!Hwnd()) return;
    // The controls inside go first, while the window they live in still exists.
    UnrealizeControls();
    WindowedControl::Unrealize();
}

void WindowedContainer::EnabledChanged() {
    WindowedControl::EnabledChanged();
    // The controls inside draw greyed or not.
    if (Hwnd()) RedrawWindow(Hwnd(), nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool WindowedContainer::PreviewMouse(UINT msg, WPARAM wParam, POINT point) {
    return RouteWindowlessMouse(msg, wParam, MAKELPARAM(point.x, point.y));
}

} // namespace host
