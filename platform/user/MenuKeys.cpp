/*
 * Turns key presses into menu entries without touching window state: a virtual key becomes a
 * mnemonic character, and a circular search over the shown entries finds the caption that carries
 * it.
 */
#include "platform/user/MenuKeys.h"

#include <cctype>

namespace user {

char MnemonicOf(std::string_view caption) {
    // Writing the bound as i + 1 keeps an empty caption from wrapping around and gives a trailing
    // '&' no effect. "A&&B&C" skips the pair and yields 'c'.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return char(std::tolower(static_cast<unsigned char>(caption[i + 1])));
        ++i; // "&&" is a plain '&'
    }
    return 0;
}

char MnemonicKey(int vk) {
    if (vk >= 'A' && vk <= 'Z') return char(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') return char(vk);
    return 0;
}

int FindMnemonic(const Menu& menu, const std::vector<size_t>& shown, int after, char key) {
    if (!key || shown.empty()) return -1;
    const size_t n = shown.size();
    for (size_t k = 1; k <= n; ++k) {
        // With `after` at -1 the start is the last position, so step 1 lands on 0. Step n comes
        // back to the start, so a sole match is found again.
        const size_t position = StepAround(n, after < 0 ? n - 1 : size_t(after), int(k));
        const MenuItem& item = menu.items[shown[position]];
        if (!item.Separator() && !item.hidden && MnemonicOf(item.caption) == key) return int(position);
    }
    return -1;
}

size_t StepAround(size_t count, size_t position, int step) {
    const long long n = static_cast<long long>(count);
    // The remainder of a negative sum is negative in C++, hence the second + n: count 5, position
    // 0, step -1 gives -1, then 4. The count must not be zero.
    return size_t(((static_cast<long long>(position) + step) % n + n) % n);
}

} // namespace user
