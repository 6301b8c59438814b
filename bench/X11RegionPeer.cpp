/*
 * Keeps the outlines as Xlib points and builds, queries and frees one region for each, at the
 * outline's index.
 */
#include "X11RegionPeer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

struct X11RegionPeer::Impl {
    std::vector<std::vector<XPoint>> outlines;
    std::vector<Region> regions;
};

X11RegionPeer::X11RegionPeer(const std::vector<std::vector<POINTAPI>>& polygons) : m_impl(new Impl) {
    for (const auto& polygon : polygons) {
        std::vector<XPoint> points;
        // Coordinates must fit in 16 bits; the benchmark's reach 4000 at most.
        for (const POINTAPI& p : polygon)
            points.push_back(XPoint{short(p.X), short(p.Y)});
        m_impl->outlines.push_back(std::move(points));
    }
}

X11RegionPeer::~X11RegionPeer() {
    FreeAll();
}

void X11RegionPeer::BuildAll() {
    // Without this a second build would append after the old regions, which Contains would go on
    // reading.
    FreeAll();
    for (auto& outline : m_impl->outlines)
        m_impl->regions.push_back(XPolygonRegion(outline.data(), int(outline.size()), WindingRule));
}

void X11RegionPeer::FreeAll() {
    for (Region r : m_impl->regions)
        XDestroyRegion(r);
    m_impl->regions.clear();
}

bool X11RegionPeer::Contains(size_t polygon, int x, int y) const {
    return XPointInRegion(m_impl->regions[polygon], x, y);
}
