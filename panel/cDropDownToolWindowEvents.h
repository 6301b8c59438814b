#pragma once
// The events of cDropDownToolWindow, in their declared order (1 AfterHide, 2 BeforeHide,
// 3 PositionRequest); its user implements them.
#include <cstdint>

namespace panel {

class cDropDownToolWindowEvents {
public:
    // The drop-down object went back under its home parent.
    virtual void AfterHide() = 0;
    // In mouse-hide mode: the user clicked the owner, the owner moved or its activation
    // changed; the handler decides whether to hide.
    virtual void BeforeHide() = 0;
    virtual void PositionRequest(int32_t& x, int32_t& y) = 0;

protected:
    ~cDropDownToolWindowEvents() = default;
};

} // namespace panel
