#pragma once
// The pictures of the spin control's two buttons, drawn here rather than kept as files:
// an arrow on a plain face, darker on a light blue face while the pointer is over it.
// Each fills a button of 285 x 135 twips inside its one-pixel border.
#include "platform/gdi/Picture.h"
#include "spin/SpinRules.h"

namespace spin {

inline constexpr int32_t kButtonPictureWidth = 17;
inline constexpr int32_t kButtonPictureHeight = 7;

[[nodiscard]] gdi::Image ButtonPicture(SpinButton button, bool hover);

} // namespace spin
