#pragma once
// Which menu entry a key names: mnemonics (the letter after '&' in a caption) and
// stepping along the entries shown. Pure functions. Internal to user/.
#include "platform/user/Menu.h"

#include <string_view>
#include <vector>

namespace user {

// The mnemonic of a caption, lower case: the character after a single '&'; 0 when none.
[[nodiscard]] char MnemonicOf(std::string_view caption);
// The character a key gives for mnemonics: a letter (lower case) or digit; 0 for others.
[[nodiscard]] char MnemonicKey(int vk);
// Of the entries `shown` (indices into menu.items, in order), the first after position
// `after` (wrapping; -1 starts at the beginning) that is selectable and has the mnemonic
// `key`; -1 when none.
[[nodiscard]] int FindMnemonic(const Menu& menu, const std::vector<size_t>& shown, int after, char key);
// The position `step` entries on from `position` among `count`, wrapping.
[[nodiscard]] size_t StepAround(size_t count, size_t position, int step);

} // namespace user
