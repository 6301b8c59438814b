#pragma once
// The coordinate rule every interaction follows: a mouse position in twips becomes view
// pixels (divided by the twips per pixel, each axis on its own), picture pixels (plus
// the view origin, rounded: regions and hit tests live here) and map pixels (divided by
// the zoom); a map point is drawn at nearest(map x zoom - origin) in view pixels.
// Rounding is to the nearest integer, halves to even; a zoom of 0 is error 11.
#include "platform/core/Geometry.h"

#include <cstdint>

namespace rgn {

struct ViewMapping {
    POINTAPI origin; // m_lOriginX, m_lOriginY
    double zoomFactor = 1;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;

    // View pixels of a mouse position, not rounded.
    [[nodiscard]] double ViewX(double xTwips) const { return xTwips / twipsPerPixelX; }
    [[nodiscard]] double ViewY(double yTwips) const { return yTwips / twipsPerPixelY; }
    [[nodiscard]] POINTAPI ViewFromTwips(double xTwips, double yTwips) const;

    [[nodiscard]] POINTAPI PictureFromView(double viewX, double viewY) const;
    [[nodiscard]] POINTAPI PictureFromTwips(double xTwips, double yTwips) const;

    // Map pixels of a view position, not rounded, and rounded.
    [[nodiscard]] double MapX(double viewX) const;
    [[nodiscard]] double MapY(double viewY) const;
    [[nodiscard]] POINTAPI MapFromView(double viewX, double viewY) const;

    [[nodiscard]] POINTAPI ViewFromMap(double mapX, double mapY) const;
};

} // namespace rgn
