// The hit index against the walk of the whole stacking order from the top, which is what
// its answers must equal.
#include "edit/HitIndex.h"

#include "platform/gdi/Gdi.h"
#include "tests/support/LiveCountTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace rgn {
namespace {

// The straight walk: every element of the order whose region holds the point, top first.
std::vector<int32_t> WalkAll(std::span<const int32_t> order, const std::vector<HRGN>& regions, POINTAPI p) {
    std::vector<int32_t> hits;
    // No check for missing regions is needed: PtInRegion is false for a null handle, so such an
    // element never becomes a hit.
    for (const int32_t index : order)
        if (PtInRegion(regions[size_t(index)], p.X, p.Y)) hits.push_back(index);
    return hits;
}

// Each index is followed by a space, so 12 cannot be mistaken for 1 and 2; no hits give an empty
// string.
std::string Text(const std::vector<int32_t>& indices) {
    std::string text;
    for (int32_t i : indices)
        text += std::to_string(i) + " ";
    return text;
}

// The fixture owns the handles in regions; an index built by Made only looks them up by element
// number.
class HitIndexTest : public support::LiveCountTest {
protected:
    void TearDown() override {
        // Freed before the base class's TearDown, so that none of the test's regions is still held
        // when it runs.
        for (HRGN region : regions)
            if (region) DeleteObject(region);
        LiveCountTest::TearDown();
    }

    // Every number in order must be a valid position in regions, since the lookup does not check
    // it. Fill regions before calling this.
    HitIndex Made(const std::vector<int32_t>& order) {
        HitIndex index;
        index.Build({}, order, [&](int32_t i) { return regions[size_t(i)]; });
        return index;
    }

    std::vector<HRGN> regions{0}; // by element index; element 0 does not exist
};

TEST_F(HitIndexTest, TheFirstElementOfTheStackingOrderThatHoldsThePointWins) {
    // Elements 1 and 2 overlap in pixels 5 to 9 both ways. Element 3 has no region and 4 has an
    // empty one, so neither may turn up in an answer wherever it is stacked.
    regions = {0, CreateRectRgn(0, 0, 10, 10), CreateRectRgn(5, 5, 15, 15), 0, CreateRectRgn(0, 0, 0, 0)};
    struct Row {
        std::vector<int32_t> order;
        POINTAPI at;
        std::vector<int32_t> all;
    };
    // A region leaves out its right and bottom edges: {10, 4} is just past element 1 and above
    // element 2, and {15, 15} is just past element 2, so both hit nothing.
    const Row rows[] = {
        {{2, 1, 3, 4}, {7, 7}, {2, 1}}, {{1, 2, 3, 4}, {7, 7}, {1, 2}}, {{2, 1, 3, 4}, {2, 2}, {1}},
        {{3, 2, 1, 4}, {12, 12}, {2}},  {{2, 1, 3, 4}, {10, 4}, {}},    {{3, 1, 2, 4}, {15, 15}, {}},
        {{4, 3, 2, 1}, {14, 14}, {2}},  {{4, 3, 2, 1}, {-1, 0}, {}},    {{}, {7, 7}, {}},
    };
    for (const Row& row : rows) {
        const HitIndex index = Made(row.order);
        EXPECT_EQ(index.All(row.at), row.all) << row.at.X << "," << row.at.Y;
        // Element numbers start at 1, which leaves 0 free to mean no hit.
        EXPECT_EQ(index.First(row.at), row.all.empty() ? 0 : row.all.front()) << row.at.X << "," << row.at.Y;
    }
}

// Random maps of every shape, some far larger than the rest, some empty, some without a
// region and one whose handle was freed, stacked in a random order; random points over
// them and beside them.
TEST_F(HitIndexTest, AnswersAsTheStraightWalkOnRandomMaps) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        // Both bounds are included. All draws share one generator, so adding, removing or
        // reordering a call changes the rest of that seed's map and points.
        const auto uniform = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        // Releases the previous seed's regions before the vector is reset; those of the last seed
        // are left to TearDown.
        for (HRGN region : regions)
            if (region) DeleteObject(region);
        regions = {0};
        const int count = uniform(1, 300);
        const int spread = uniform(20, 3000);
        // Each case below appends exactly one entry, even when there is no region, so that
        // regions[i] stays element i.
        for (int i = 1; i <= count; ++i) {
            // One element in 31 on average may be as large as the whole spread; the others stay
            // within 40 pixels a side.
            const int big = uniform(0, 30) == 0 ? spread : 40;
            const int x = uniform(-spread / 4, spread), y = uniform(-spread / 4, spread);
            const int w = uniform(0, big), h = uniform(0, big);
            switch (uniform(0, 5)) {
            case 0:
                regions.push_back(CreateRectRgn(x, y, x + w, y + h));
                break;
            case 1:
                regions.push_back(CreateEllipticRgn(x, y, x + w, y + h));
                break;
            case 2:
                regions.push_back(CreateRoundRectRgn(x, y, x + w, y + h, w / 2, h / 3));
                break;
            case 3: {
                std::vector<POINTAPI> star;
                // The corners come in random order, so edges may cross, and then the two fill
                // modes can cover different pixels.
                for (int k = uniform(3, 9); k > 0; --k)
                    star.push_back({x + uniform(0, w), y + uniform(0, h)});
                regions.push_back(
                    CreatePolygonRgn(star.data(), int(star.size()), uniform(0, 1) ? WINDING : ALTERNATE));
                break;
            }
            case 4:
                regions.push_back(0);
                break;
            default: {
                const HRGN freed = CreateRectRgn(x, y, x + w, y + h);
                DeleteObject(freed);
                regions.push_back(freed);
            }
            }
        }
        std::vector<int32_t> order(static_cast<size_t>(count));
        // The order holds 1 to count, each once; the placeholder 0 stays out.
        std::iota(order.begin(), order.end(), 1);
        std::shuffle(order.begin(), order.end(), rng);
        const HitIndex index = Made(order);
        for (int k = 0; k < 2000; ++k) {
            // With a spread of 1000 the points run from -500 to 1500 while the shapes start
            // between -250 and 1000, so some points fall beside the map.
            const POINTAPI p{uniform(-spread / 2, spread * 3 / 2), uniform(-spread / 2, spread * 3 / 2)};
            const std::vector<int32_t> walked = WalkAll(order, regions, p);
            ASSERT_EQ(Text(index.All(p)), Text(walked)) << "seed " << seed << " at " << p.X << "," << p.Y;
            ASSERT_EQ(index.First(p), walked.empty() ? 0 : walked.front()) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace rgn
