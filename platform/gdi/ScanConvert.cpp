#include "platform/gdi/ScanConvert.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace gdi {

namespace {

[[nodiscard]] int64_t FloorDiv(int64_t n, int64_t d) { // d > 0
    int64_t q = n / d;
    return q - (n % d < 0);
}

[[nodiscard]] int64_t CeilDiv(int64_t n, int64_t d) { // d > 0
    int64_t q = n / d;
    return q + (n % d > 0);
}

// Orders edges by their crossing in the current row.
constexpr auto kByX = [](const auto& a, const auto& b) { return a.x < b.x; };

[[nodiscard]] uint64_t ISqrt(uint64_t m) {
    auto r = static_cast<uint64_t>(std::sqrt(static_cast<double>(m)));
    while (r * r > m)
        --r;
    while ((r + 1) * (r + 1) <= m)
        ++r;
    return r;
}

} // namespace

ScanConverter::~ScanConverter() {
    std::free(m_data);
}

void ScanConverter::Reset() {
    m_count = 0;
    m_repeated = false;
    m_bandStart = 0;
    m_bandBottom = INT32_MIN;
    m_minX = INT32_MAX;
    m_maxX = INT32_MIN;
}

void ScanConverter::Grow(size_t extra) {
    // Doubling stops at the limit, past which no region is kept; a row in the making may
    // still need more.
    const size_t capacity =
        std::max(std::min(std::max(m_capacity * 2, size_t(16)), m_limits.boxes), m_count + extra);
    void* grown = std::realloc(m_data, sizeof(pixman_region32_data_t) + capacity * sizeof(pixman_box32_t));
    if (!grown) throw std::bad_alloc();
    m_data = static_cast<pixman_region32_data_t*>(grown);
    m_capacity = capacity;
}

void ScanConverter::Refuse() {
    std::free(m_data);
    m_data = nullptr;
    m_capacity = 0;
    throw RegionTooLarge();
}

void ScanConverter::BuildEdges(std::span<const POINTAPI> points) {
    for (size_t i = 0; i < points.size(); ++i) {
        const POINTAPI& a = points[i];
        const POINTAPI& b = points[i + 1 == points.size() ? 0 : i + 1];
        if (a.Y == b.Y) continue; // horizontal edges cross no sample row
        const bool down = b.Y > a.Y;
        const POINTAPI& top = down ? a : b;
        const POINTAPI& bottom = down ? b : a;
        const int64_t dy = int64_t(bottom.Y) - top.Y;
        const int64_t dx = int64_t(bottom.X) - top.X;
        const int64_t den = 2 * dy;
        // In row top.Y the sample line y + 0.5 meets the edge at top.X + dx / (2 dy); the
        // first pixel whose sample is at or right of it is ceil(that - 0.5) = ceil(num / den).
        const int64_t num = (2 * int64_t(top.X) - 1) * dy + dx;
        const int64_t x = CeilDiv(num, den);
        const int64_t stepX = FloorDiv(2 * dx, den);
        m_edges.push_back(Edge{int32_t(x), int32_t(x * den - num), int32_t(den), int32_t(stepX),
                               int32_t(2 * dx - stepX * den), down ? 1 : -1, top.Y, bottom.Y});
    }
    std::sort(m_edges.begin(), m_edges.end(), [](const Edge& a, const Edge& b) { return a.yTop < b.yTop; });
}

void ScanConverter::Polygon(std::span<const POINTAPI> points, int fillMode, pixman_region32_t* out) {
    Reset();
    m_edges.clear();
    if (points.size() >= 3) BuildEdges(points);
    if (!m_edges.empty()) {
        // A first guess at the boxes: random outlines give about one per eight edges a row.
        int32_t bottom = INT32_MIN;
        for (const Edge& e : m_edges)
            bottom = std::max(bottom, e.yEnd);
        const size_t rows = size_t(int64_t(bottom) - m_edges.front().yTop);
        Reserve(std::min(rows * std::max<size_t>(1, m_edges.size() / 8), kMaxGuess));
    }
    if (m_active.size() < m_edges.size()) m_active.resize(m_edges.size());
    if (m_bounds.size() < m_edges.size()) m_bounds.resize(m_edges.size());
    m_activeCount = 0;

    const int insideMask = fillMode == WINDING ? -1 : 1;
    uint64_t crossings = 0;
    size_t next = 0;
    int32_t y = 0;
    m_nextEnd = INT32_MAX;
    while (next < m_edges.size() || m_activeCount > 0) {
        if (m_activeCount == 0) y = m_edges[next].yTop;
        if (y == m_nextEnd) RemoveEnded(y);
        const size_t first = next;
        while (next < m_edges.size() && m_edges[next].yTop == y)
            ++next;
        if (next > first) Activate(first, next);
        if (m_activeCount == 0) continue;
        crossings += m_activeCount;
        if (crossings > m_limits.crossings) Refuse();
        // The rows until an edge moves, starts or ends repeat this one. They are looked for
        // once a row has repeated the one above: asking in every row cost the typical
        // outline a tenth of its time.
        const int32_t nextStart = next < m_edges.size() ? m_edges[next].yTop : INT32_MAX;
        const int32_t rows = m_repeated ? RowsUnmoved(std::min(m_nextEnd, nextStart) - y) : 1;
        if (rows > 1) SlideActive(rows - 1);
        EmitPolygonRows(insideMask, y, rows);
        y += rows;
    }
    Store(out);
}

void ScanConverter::Activate(size_t first, size_t last) {
    // The row's new edges, sorted among themselves (their order in the edge table is free),
    // are merged in from the back: only the active edges right of the leftmost new one move,
    // where inserting them one by one would shift those once per new edge.
    Edge* fresh = m_edges.data() + first;
    size_t j = last - first;
    std::sort(fresh, fresh + j, kByX);
    for (size_t k = 0; k < j; ++k)
        m_nextEnd = std::min(m_nextEnd, fresh[k].yEnd);
    Edge* active = m_active.data();
    size_t i = m_activeCount, w = m_activeCount + j;
    m_activeCount = w;
    while (j > 0)
        active[--w] = i > 0 && active[i - 1].x > fresh[j - 1].x ? active[--i] : fresh[--j];
}

void ScanConverter::RemoveEnded(int32_t y) {
    size_t kept = 0;
    m_nextEnd = INT32_MAX;
    for (size_t i = 0; i < m_activeCount; ++i) {
        const Edge& e = m_active[i];
        if (e.yEnd <= y) continue;
        m_nextEnd = std::min(m_nextEnd, e.yEnd);
        if (kept != i) m_active[kept] = e;
        ++kept;
    }
    m_activeCount = kept;
}

bool ScanConverter::MovesNext(const Edge& e) {
    if (e.stepX == 0) return e.rem < e.stepRem;
    return e.stepX != -1 || e.stepRem == 0 || e.rem >= e.stepRem;
}

int64_t ScanConverter::RowsBeforeMove(const Edge& e) {
    // Rightward, it moves when a row's step takes more than the remainder holds; leftward,
    // once the remainder, which grows by den - stepRem a row it stays, reaches the step.
    if (e.stepX == 0) return e.stepRem == 0 ? INT64_MAX : e.rem / e.stepRem + 1;
    if (e.stepX == -1 && e.stepRem != 0)
        return e.rem >= e.stepRem ? 1 : CeilDiv(e.stepRem - e.rem, e.den - e.stepRem) + 1;
    return 1; // it moves every row
}

int32_t ScanConverter::RowsUnmoved(int32_t limit) const {
    // Mostly some edge moves in the next row; that is seen without a division.
    for (size_t i = 0; i < m_activeCount; ++i)
        if (MovesNext(m_active[i])) return 1;
    int64_t rows = limit;
    for (size_t i = 0; i < m_activeCount && rows > 1; ++i)
        rows = std::min(rows, RowsBeforeMove(m_active[i]));
    return int32_t(rows);
}

void ScanConverter::SlideActive(int32_t rows) {
    for (size_t i = 0; i < m_activeCount; ++i) {
        Edge& e = m_active[i];
        const int64_t twiceWidth = int64_t(e.stepX) * e.den + e.stepRem;
        e.rem = int32_t(e.rem - twiceWidth * rows);
        assert(e.rem >= 0 && e.rem < e.den);
    }
}

void ScanConverter::EmitPolygonRows(int insideMask, int32_t y, int32_t rows) {
    Edge* active = m_active.data();
    int32_t* bounds = m_bounds.data();
    const size_t n = m_activeCount;
    int wind = 0;
    bool was = false;
    size_t count = 0;
    int32_t sortedX = INT32_MIN; // the last x of the edges already moved on
    // Past this many shifts a full sort is cheaper: rows where many edges cross stay
    // O(n log n) instead of quadratic.
    const size_t budget = 2 * n;
    size_t shifts = 0;
    for (size_t i = 0; i < n; ++i) {
        Edge& e = active[i];
        // Read once: the stores to `bounds` could otherwise alias the edge.
        const int32_t x = e.x, rem = e.rem, den = e.den, stepX = e.stepX, stepRem = e.stepRem;
        // Branch-free: every crossing is written, and kept when it changes inside to
        // outside or back, so `bounds` holds span starts and ends alternately.
        wind += e.dir;
        const bool now = (wind & insideMask) != 0;
        bounds[count] = x;
        count += now != was;
        was = now;
        // Then on to the next row, also branch-free: a borrow from the remainder moves the
        // crossing one pixel further. Vertical edges stay where they are.
        const int32_t r = rem - stepRem;
        const int32_t borrow = r >> 31;
        const int32_t nextX = x + stepX - borrow;
        e.rem = r + (den & borrow);
        e.x = nextX;
        // Edges trade places only where they cross, so this insertion sort of the edges
        // already moved on is near linear. It shifts none that are still to be read.
        if (nextX >= sortedX) {
            sortedX = nextX;
        } else if (shifts <= budget) {
            const Edge moving = e;
            size_t j = i;
            for (; j > 0 && active[j - 1].x > nextX; --j)
                active[j] = active[j - 1];
            active[j] = moving;
            shifts += i - j;
        }
    }
    if (shifts > budget) SortActive();

    Reserve(count / 2);
    pixman_box32_t* boxes = Boxes();
    const size_t first = m_count;
    size_t end = first;
    for (size_t i = 0; i + 1 < count; i += 2) {
        const int32_t x1 = bounds[i], x2 = bounds[i + 1];
        if (x1 >= x2) continue;
        if (end > first && boxes[end - 1].x2 == x1)
            boxes[end - 1].x2 = x2; // spans that meet are one box
        else
            boxes[end++] = pixman_box32_t{x1, y, x2, y + rows};
    }
    CommitRow(y, rows, end - first);
}

void ScanConverter::SortActive() {
    // Edges with equal x may come in any order: the spans between them are empty.
    const size_t n = m_activeCount;
    Edge* active = m_active.data();
    const auto [low, high] = std::minmax_element(active, active + n, kByX);
    const size_t range = size_t(int64_t(high->x) - low->x) + 1;
    if (range > 2 * n) {
        std::sort(active, active + n, kByX);
        return;
    }
    // Crossings within a span no wider than the list: a counting sort (Cormen, Leiserson,
    // Rivest, Stein, "Introduction to Algorithms", section 8.2) is linear. It takes the
    // 100 000-vertex worst case from 1140 ms with std::sort to 490 ms.
    const int32_t base = low->x;
    m_counts.assign(range + 1, 0);
    for (size_t i = 0; i < n; ++i)
        ++m_counts[size_t(active[i].x - base) + 1];
    for (size_t i = 1; i <= range; ++i)
        m_counts[i] += m_counts[i - 1];
    if (m_sorted.size() < m_active.size()) m_sorted.resize(m_active.size());
    for (size_t i = 0; i < n; ++i)
        m_sorted[m_counts[size_t(active[i].x - base)]++] = active[i];
    m_active.swap(m_sorted);
}

void ScanConverter::EmitSpan(int32_t y, int32_t rows, int64_t x1, int64_t x2) {
    if (x1 >= x2) return;
    Reserve(1);
    Boxes()[m_count] = pixman_box32_t{int32_t(x1), y, int32_t(x2), y + rows};
    CommitRow(y, rows, 1);
}

void ScanConverter::CommitRow(int32_t y, int32_t rows, size_t count) {
    if (count == 0) { // an empty row: the next band cannot join the last one
        m_repeated = m_bandBottom != y;
        return;
    }
    pixman_box32_t* boxes = Boxes();
    const size_t start = m_count, end = start + count;
    const size_t previous = start - m_bandStart;
    const bool same = m_bandBottom == y && previous == count &&
                      std::equal(boxes + m_bandStart, boxes + start, boxes + start,
                                 [](const pixman_box32_t& a, const pixman_box32_t& b) {
                                     return a.x1 == b.x1 && a.x2 == b.x2;
                                 });
    m_repeated = same;
    if (same) { // coalesce: the last band grows down instead
        for (size_t i = m_bandStart; i < start; ++i)
            boxes[i].y2 = y + rows;
    } else {
        if (end > m_limits.boxes) Refuse();
        m_bandStart = start;
        m_count = end;
        m_minX = std::min(m_minX, boxes[start].x1);
        m_maxX = std::max(m_maxX, boxes[end - 1].x2);
    }
    m_bandBottom = y + rows;
}

void ScanConverter::Store(pixman_region32_t* out) {
    pixman_region32_fini(out);
    if (m_count == 0) {
        pixman_region32_init(out);
    } else if (m_count == 1) {
        const pixman_box32_t& b = Boxes()[0];
        pixman_region32_init_rect(out, b.x1, b.y1, unsigned(b.x2 - b.x1), unsigned(b.y2 - b.y1));
    } else {
        // NOTE: what the guess and the doubling overshot goes back always; giving it back only
        // past twice the boxes left 13.9 KB resident per element of a 100 000-polygon map, of
        // which 10.7 KB boxes, where 11.5 KB remain now.
        if (m_capacity > m_count) {
            void* shrunk =
                std::realloc(m_data, sizeof(pixman_region32_data_t) + m_count * sizeof(pixman_box32_t));
            if (shrunk) {
                m_data = static_cast<pixman_region32_data_t*>(shrunk);
                m_capacity = m_count;
            }
        }
        m_data->size = long(m_capacity);
        m_data->numRects = long(m_count);
        out->extents = pixman_box32_t{m_minX, Boxes()[0].y1, m_maxX, Boxes()[m_count - 1].y2};
        out->data = m_data;
        m_data = nullptr;
        m_capacity = 0;
    }
}

void ScanConverter::RoundRect(const RECT& box, int32_t cornerWidth, int32_t cornerHeight,
                              pixman_region32_t* out) {
    Reset();
    const int64_t l = std::min(box.Left, box.Right), r = std::max(box.Left, box.Right);
    const int64_t t = std::min(box.Top, box.Bottom), b = std::max(box.Top, box.Bottom);
    // A negative corner size is taken as its size, so a mirrored shape stays rounded.
    const int64_t w = std::min(std::abs(int64_t(cornerWidth)), r - l);
    const int64_t h = std::min(std::abs(int64_t(cornerHeight)), b - t);
    if (r - l > 1 && b - t > 1) {
        if (w <= 1 || h <= 1) {
            EmitSpan(int32_t(t), int32_t(b - 1 - t), l, r - 1);
        } else {
            // Doubled coordinates: sample 2x + 1; the straight parts of the outline run
            // between the corner ellipses' centres [c1, c2] x [d1, d2]; A and B are the
            // doubled semi-axes. A sample at distance (X, Y) past those centres is inside
            // when X^2 B^2 + Y^2 A^2 < A^2 B^2.
            const int64_t a = w - 1, bAxis = h - 1;
            const int64_t c1 = 2 * l + w - 1, c2 = 2 * r - 1 - w;
            const int64_t d1 = 2 * t + h - 1, d2 = 2 * b - 1 - h;
            using U128 = unsigned __int128;
            const U128 aa = U128(a * a), bb = U128(bAxis * bAxis);
            // The largest Y whose reach is at least q, from Y^2 A^2 <= A^2 B^2 - 1 - q^2 B^2;
            // -1 for none.
            const auto farthest = [&](int64_t q) -> int64_t {
                if (q <= 0) return INT64_MAX;
                const U128 room = aa * bb - 1, taken = U128(q) * U128(q) * bb;
                return taken > room ? -1 : static_cast<int64_t>(ISqrt(static_cast<uint64_t>((room - taken) / aa)));
            };
            Reserve(std::min(size_t(b - t), kMaxGuess)); // at most a box a row
            int64_t lastX1 = 0, lastX2 = 0; // the span of the row above, empty before the first
            for (int64_t y = t; y < b - 1;) {
                const int64_t s = 2 * y + 1;
                const int64_t dy = s < d1 ? d1 - s : (s > d2 ? s - d2 : 0);
                // Samples 2x + 1 within [c1 - reach, c2 + reach] are inside.
                const auto m = static_cast<uint64_t>((aa * (bb - U128(dy * dy)) - 1) / bb);
                const auto reach = static_cast<int64_t>(ISqrt(m));
                const int64_t x1 = CeilDiv(c1 - reach - 1, 2), x2 = FloorDiv(c2 + reach - 1, 2) + 1;
                // Once a span repeats the one above, it lasts while the reach stays within
                // [low, high]: above the centres the reach grows downward until it passes
                // high, below them it shrinks until it falls under low. A tall, thin
                // ellipse is so a few bands, not a square root for each of its rows.
                int64_t end = FloorDiv(d2 - 1, 2) + 1; // the straight part's end
                if (dy != 0 && (x1 != lastX1 || x2 != lastX2)) {
                    end = y + 1;
                } else if (s < d1) {
                    const int64_t high = std::min(c1 - 2 * x1, 2 * x2 - c2);
                    end = CeilDiv(d1 - std::max<int64_t>(farthest(high + 1), 0) - 1, 2);
                } else if (s > d2) {
                    const int64_t low = std::max(c1 - 1 - 2 * x1, 2 * x2 - 1 - c2), far = farthest(low);
                    end = far == INT64_MAX ? b - 1 : FloorDiv(far + d2 - 1, 2) + 1;
                }
                end = std::min(end, b - 1);
                EmitSpan(int32_t(y), int32_t(end - y), x1, x2);
                y = end;
                lastX1 = x1;
                lastX2 = x2;
            }
        }
    }
    Store(out);
}

void ScanConverter::Ellipse(const RECT& box, pixman_region32_t* out) {
    const int64_t width = std::abs(int64_t(box.Right) - box.Left);
    const int64_t height = std::abs(int64_t(box.Bottom) - box.Top);
    RoundRect(box, int32_t(width), int32_t(height), out);
}

} // namespace gdi
