/*
 * Steps two scroll bars towards their targets by calling pass until neither has distance left or a
 * pass moves nothing, working on its own copies of the axes.
 */
#include "render/ScrollAnimation.h"

namespace rgn {

int32_t AnimateScroll(AxisScroll horizontal, AxisScroll vertical, const ScrollPass& pass) {
    std::array<AxisScroll*, 2> axes{&horizontal, &vertical};
    int32_t passes = 0;
    while (horizontal.remaining != 0 || vertical.remaining != 0) {
        std::array<std::optional<int32_t>, 2> positions;
        for (size_t bar = 0; bar < 2; ++bar)
            if (axes[bar]->remaining != 0)
                positions[bar] = int32_t(int64_t(axes[bar]->current) + AnimationStep(axes[bar]->remaining));
        const std::array<int32_t, 2> reached = pass(positions);
        ++passes;
        bool moved = false;
        for (size_t bar = 0; bar < 2; ++bar) {
            if (!positions[bar]) continue;
            AxisScroll& axis = *axes[bar];
            // Compared before current is overwritten; a bar not set in this pass has no say.
            moved = moved || reached[bar] != axis.current;
            axis.current = reached[bar];
            // Measured from where the bar really stopped, which may differ from the position asked
            // for.
            axis.remaining = axis.target - axis.current;
        }
        if (!moved) break;
    }
    return passes;
}

} // namespace rgn
