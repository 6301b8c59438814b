#pragma once
// Twips per screen pixel as the tests keep them: the platform's default.
namespace support {

constexpr int kTwips = 15;

} // namespace support
