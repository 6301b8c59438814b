#pragma once
// Twips, as the host boundary speaks them, and pixels, as everything inside works. A
// twips value becomes pixels by dividing by the screen's twips per pixel and rounding
// halves to even (the one rule for every conversion here).
#include <cstdint>

namespace host {

[[nodiscard]] int32_t TwipsToPixels(double twips);
[[nodiscard]] float PixelsToTwips(int32_t pixels);

} // namespace host
