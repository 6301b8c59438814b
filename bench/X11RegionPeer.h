#pragma once
// libX11's region code as the peer of ours. Xlib's headers define macros such as
// None, Bool and Status, so they stay inside X11RegionPeer.cpp.
#include "platform/core/Geometry.h"

#include <cstddef>
#include <memory>
#include <vector>

class X11RegionPeer {
public:
    // The outlines are converted to Xlib's 16-bit points once, outside any timing.
    explicit X11RegionPeer(const std::vector<std::vector<POINTAPI>>& polygons);
    ~X11RegionPeer();

    void BuildAll(); // XPolygonRegion with WindingRule for every outline
    void FreeAll();
    [[nodiscard]] bool Contains(size_t polygon, int x, int y) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
