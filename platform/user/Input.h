#pragma once
// Raw input from the backend, waiting to be routed, and the state input leaves behind:
// cursor position, keys and buttons held. Internal to user/.
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserDefs.h"

#include <deque>

namespace user {

// A gesture that takes every mouse and key event while it runs (menu tracking,
// scroll-bar tracking). OnInput returns false to let the event be routed as usual.
class InputGrab {
public:
    virtual ~InputGrab() = default;
    virtual bool OnInput(const InputEvent& event) = 0;
};
void SetInputGrab(InputGrab* grab);
[[nodiscard]] InputGrab* CurrentInputGrab();

// Routes raw events until one becomes a queued message or none is left; false if none was left.
bool RouteNextRawEvent();
// Queues an event as if the backend had reported it (SetCursorPos's move).
void QueueRawEvent(InputEvent event);

[[nodiscard]] POINTAPI CursorPosition();
[[nodiscard]] bool IsAltKey(int vk);
// Alt was pressed with no other key or button since (read while its release is handled).
[[nodiscard]] bool AltPressedAlone();
[[nodiscard]] WPARAM MouseKeyFlags();
[[nodiscard]] HWND WindowOfSurface(SurfaceId id);

} // namespace user
