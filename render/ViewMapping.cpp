/*
 * Carries points between twips, view, picture and map pixels, keeping fractions until Nearest
 * rounds once at the end.
 */
#include "render/ViewMapping.h"

#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"

namespace rgn {

namespace {

double Unzoom(double picture, double zoomFactor) {
    // Tested first, as a floating-point division by zero would give infinity or NaN instead of an
    // error.
    if (zoomFactor == 0) core::Raise(core::kErrDivisionByZero);
    return picture / zoomFactor;
}

POINTAPI Nearest(double x, double y) {
    return {core::RoundToInt32(x), core::RoundToInt32(y)};
}

} // namespace

POINTAPI ViewMapping::ViewFromTwips(double xTwips, double yTwips) const {
    return Nearest(ViewX(xTwips), ViewY(yTwips));
}

POINTAPI ViewMapping::PictureFromView(double viewX, double viewY) const {
    return Nearest(viewX + origin.X, viewY + origin.Y);
}

POINTAPI ViewMapping::PictureFromTwips(double xTwips, double yTwips) const {
    // The view position goes in unrounded: 37.5 twips at 15 per pixel is 2.5, and origin 1 makes
    // 3.5, so 4; rounding twice would give 3.
    return PictureFromView(ViewX(xTwips), ViewY(yTwips));
}

double ViewMapping::MapX(double viewX) const {
    return Unzoom(viewX + origin.X, zoomFactor);
}

double ViewMapping::MapY(double viewY) const {
    return Unzoom(viewY + origin.Y, zoomFactor);
}

POINTAPI ViewMapping::MapFromView(double viewX, double viewY) const {
    return Nearest(MapX(viewX), MapY(viewY));
}

POINTAPI ViewMapping::ViewFromMap(double mapX, double mapY) const {
    return Nearest(mapX * zoomFactor - origin.X, mapY * zoomFactor - origin.Y);
}

} // namespace rgn
