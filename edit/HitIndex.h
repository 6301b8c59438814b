#pragma once
// The element under a picture pixel. Every hit test goes through here. The regions are
// bucketed by a uniform grid over their boxes, each cell listing the elements whose box
// meets it in stacking order, so a test looks only at the few elements whose box holds
// the point and answers exactly as the walk of the whole stacking order from the top:
// the first element whose region holds the point.
#include "edit/HitGrid.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace rgn {

// What an index was made from; an index made at another stamp is stale.
struct MapStamp {
    uint64_t elements = 0; // the model's revision: region handles and collection members
    uint64_t order = 0;    // the stacking order's revision
    int32_t count = 0;     // elements in the stacking order
    friend bool operator==(const MapStamp&, const MapStamp&) = default;
};

class HitIndex {
public:
    [[nodiscard]] bool MadeAt(const MapStamp& stamp) const { return m_made && m_stamp == stamp; }

    // regionOf(index) gives each element's region (0 for none, which holds nothing). An
    // error from it leaves the index stale and goes to the caller.
    void Build(const MapStamp& stamp, std::span<const int32_t> topToBottom,
               const std::function<HRGN(int32_t)>& regionOf);

    // The front-most element holding the point; 0 for none.
    [[nodiscard]] int32_t First(POINTAPI picture) const;
    // Every element holding the point, front-most first.
    [[nodiscard]] std::vector<int32_t> All(POINTAPI picture) const;

private:
    // Calls take(index) for each element holding the point, front first, until it says stop.
    template <class Take> void Walk(POINTAPI picture, Take take) const;

    bool m_made = false;
    MapStamp m_stamp;
    HitGrid m_grid;
    // The elements with a region, in stacking order: index, region and box by position.
    std::vector<int32_t> m_indices;
    std::vector<HRGN> m_regions;
    std::vector<RECT> m_boxes;
    std::vector<uint32_t> m_cellStart;   // cell c lists m_cellEntries[m_cellStart[c] .. m_cellStart[c + 1])
    std::vector<uint32_t> m_cellEntries; // positions, ascending within a cell
};

} // namespace rgn
