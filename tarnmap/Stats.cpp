/*
 * Walks the records once, gathering a count for each kind, the union of the shapes' boxes and the
 * largest polygon, then writes the three as lines of text. Records without usable points still
 * count as elements but add nothing to the box or the area.
 */
#include "tarnmap/Stats.h"

#include "platform/core/CodePage.h"
#include "tarnmap/MapGeometry.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace tarnmap {

std::string Stats(std::span<const rgn::ElementRecord> records) {
    std::map<std::string, size_t> counts;
    std::optional<RECT> all;
    size_t largest = 0;
    // Starts below zero so that a polygon of area 0 can still be the largest; a value still
    // negative after the loop means there was no polygon.
    double largestArea = -1;
    for (size_t i = 0; i < records.size(); ++i) {
        const rgn::ElementRecord& r = records[i];
        const std::string_view name = KindName(r.kind);
        // Kinds without a name are counted separately by number.
        ++counts[name.empty() ? "no shape (kind " + std::to_string(int32_t(r.kind)) + ")"
                              : std::string(name)];
        const std::span<const POINTAPI> points = ShapePoints(r);
        if (const auto box = BoxOf(points)) {
            all = all ? RECT{std::min(all->Left, box->Left), std::min(all->Top, box->Top),
                             std::max(all->Right, box->Right), std::max(all->Bottom, box->Bottom)}
                      : *box;
        }
        // The strict comparison keeps the earliest of equally large polygons.
        if (r.kind == plgNormal && !points.empty() && PolygonArea(points) > largestArea) {
            largestArea = PolygonArea(points);
            largest = i;
        }
    }
    std::string out = "elements: " + std::to_string(records.size()) + "\n";
    for (const auto& [kind, count] : counts)
        out += "  " + kind + ": " + std::to_string(count) + "\n";
    out += all ? "bounding box: " + std::to_string(all->Left) + "," + std::to_string(all->Top) + " - " +
                     std::to_string(all->Right) + "," + std::to_string(all->Bottom) + "\n"
               : std::string("bounding box: none\n");
    if (largestArea >= 0) {
        char area[32];
        std::snprintf(area, sizeof area, "%.1f", largestArea);
        // Elements are numbered from 1 in the output.
        out += "largest polygon: element " + std::to_string(largest + 1) + " \"" +
               core::WideToUtf8(records[largest].caption) + "\", " + area + " square pixels\n";
    } else {
        out += "largest polygon: none\n";
    }
    return out;
}

} // namespace tarnmap
