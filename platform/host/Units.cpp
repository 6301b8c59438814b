/*
 * Converts lengths between twips and whole pixels: at 15 twips per pixel, 40 twips give 3 pixels,
 * which convert back to 45 twips.
 */
#include "platform/host/Units.h"

#include "platform/core/Rounding.h"
#include "platform/user/User.h"

namespace host {

int32_t TwipsToPixels(double twips) {
    return core::RoundToInt32(twips / user::TwipsPerPixel());
}

float PixelsToTwips(int32_t pixels) {
    return float(pixels) * float(user::TwipsPerPixel());
}

} // namespace host
