#pragma once
// Standard base64 (RFC 4648, with padding), for binary values in text settings.
#include <optional>
#include <string>
#include <string_view>

namespace host {

[[nodiscard]] std::string EncodeBase64(std::string_view bytes);
// Nothing for a character outside the alphabet, a bad length or misplaced padding.
[[nodiscard]] std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace host
