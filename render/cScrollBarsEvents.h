#pragma once
// The events of cScrollBars, in their declared order; the owner of the bars implements
// them. bar is 0 for the horizontal bar and 1 for the vertical one.
#include <cstdint>

namespace rgn {

class cScrollBarsEvents {
public:
    // Thumb tracking; in practice a drag reaches the owner through Change, see RaiseBarEvent.
    virtual void Scroll(int32_t bar) = 0;
    // A bar's value changed.
    virtual void Change(int32_t bar) = 0;

protected:
    ~cScrollBarsEvents() = default;
};

} // namespace rgn
