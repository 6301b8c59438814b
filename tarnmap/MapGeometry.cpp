/*
 * Reads an element's kind and points into the names, boxes, areas and outlines the tool prints.
 * One table serves both name lookups, so a kind and its name agree in either direction.
 * ShapePoints decides which points count for a kind, and Ring builds its four corners from what
 * ShapePoints returns. For a polygon Ring takes the stored points as they are, without that
 * minimum check.
 */
#include "tarnmap/MapGeometry.h"

#include "control/Shape.h"
#include "platform/gdi/Colors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarnmap {

namespace {

constexpr std::pair<PLG_TYPE, std::string_view> kKindNames[] = {
    {plgNormal, "polygon"},
    {plgElliptic, "ellipse"},
    {plgRectangle, "rectangle"},
    {plgRoundRectangle, "roundRectangle"},
};

} // namespace

std::string_view KindName(PLG_TYPE kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    return {};
}

std::optional<PLG_TYPE> KindOfName(std::string_view name) {
    for (const auto& [k, n] : kKindNames)
        if (n == name) return k;
    return std::nullopt;
}

std::span<const POINTAPI> ShapePoints(const rgn::ElementRecord& record) {
    const int32_t needed = rgn::MinimumPoints(record.kind);
    if (needed == 0 || record.points.size() < size_t(needed)) return {};
    if (record.kind == plgNormal) return record.points;
    // Points after the second stay in the record but take no part in the shape, so they cannot
    // widen a box.
    return std::span<const POINTAPI>(record.points).first(2);
}

std::optional<RECT> BoxOf(std::span<const POINTAPI> points) {
    if (points.empty()) return std::nullopt;
    RECT box{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (const POINTAPI& p : points) {
        box.Left = std::min(box.Left, p.X);
        box.Top = std::min(box.Top, p.Y);
        box.Right = std::max(box.Right, p.X);
        box.Bottom = std::max(box.Bottom, p.Y);
    }
    return box;
}

double PolygonArea(std::span<const POINTAPI> points) {
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const POINTAPI& a = points[i];
        // The modulo pairs the last point with the first, which closes the outline.
        const POINTAPI& b = points[(i + 1) % points.size()];
        // Widened to double before multiplying, since products of two 32-bit coordinates can
        // overflow an integer.
        twice += double(a.X) * double(b.Y) - double(b.X) * double(a.Y);
    }
    return std::abs(twice) / 2;
}

std::vector<POINTAPI> Ring(const rgn::ElementRecord& record) {
    std::vector<POINTAPI> ring;
    if (record.kind == plgNormal) {
        ring = record.points;
    } else if (const std::span<const POINTAPI> corners = ShapePoints(record); !corners.empty()) {
        // From the first corner round to the second, so the two come back as positions 0 and 2.
        const POINTAPI a = corners[0], b = corners[1];
        ring = {a, {b.X, a.Y}, b, {a.X, b.Y}};
    }
    if (!ring.empty()) ring.push_back(ring.front());
    return ring;
}

std::string CssColour(uint32_t oleColour) {
    COLORREF rgb = 0;
    if (FAILED(::OleTranslateColor(oleColour, 0, &rgb))) rgb = 0;
    char text[8];
    // A COLORREF keeps red in its lowest byte, so 0x80FFFF comes out as "#ffff80".
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(rgb & 0xFF), unsigned((rgb >> 8) & 0xFF),
                  unsigned((rgb >> 16) & 0xFF));
    return text;
}

} // namespace tarnmap
