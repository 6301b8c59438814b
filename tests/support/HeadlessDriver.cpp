/*
 * Translates key names and text into key-down and key-up events for the headless screen, then
 * pumps messages so the program has reacted before the call returns. Key and Wheel share one
 * scheme: look up the names, press in order, release in reverse. Type works character by character
 * and settles once at the end.
 */
#include "tests/support/HeadlessDriver.h"

#include <cstdlib>
#include <stdexcept>

namespace support {

namespace {

struct NamedKey {
    const char* name;
    int vk;
    // What the key types when pressed alone; Key drops it in a chord.
    const char* text;
};

// The keys a real keyboard reports: the left Shift, as a display backend does.
constexpr NamedKey kKeys[] = {
    {"Tab", VK_TAB, ""},        {"Return", VK_RETURN, ""}, {"space", VK_SPACE, " "},
    {"BackSpace", VK_BACK, ""}, {"Left", VK_LEFT, ""},     {"Right", VK_RIGHT, ""},
    {"Home", VK_HOME, ""},      {"End", VK_END, ""},       {"Delete", VK_DELETE, ""},
    {"Up", VK_UP, ""},          {"Down", VK_DOWN, ""},     {"shift", VK_LSHIFT, ""},
    {"ctrl", VK_LCONTROL, ""},  {"alt", VK_LMENU, ""},
};

NamedKey Find(const std::string& name) {
    // A letter carries no text, so Key("a") presses the key without typing; Type supplies the
    // character.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return {"", name[0] - 'a' + 'A', ""};
    for (const NamedKey& key : kKeys)
        if (name == key.name) return key;
    throw std::invalid_argument("no key named " + name);
}

} // namespace

void HeadlessDriver::Key(const std::string& keys) {
    std::vector<NamedKey> chord;
    // All names are looked up before the first press, so an unknown one throws with no key left
    // down.
    for (const std::string& name : SplitChord(keys))
        chord.push_back(Find(name));
    // A chord types only what its Ctrl makes of it (Ctrl+C: character 3).
    for (const NamedKey& key : chord)
        m_screen.KeyDown(key.vk, chord.size() == 1 ? key.text : "");
    for (auto it = chord.rbegin(); it != chord.rend(); ++it)
        m_screen.KeyUp(it->vk);
    Settle();
}

void HeadlessDriver::Type(const std::string& text) {
    for (char c : text) {
        // Letter keys have upper-case codes ('b' is 0x42) and digits their own; other characters
        // would hit unrelated keys, as '.' is VK_DELETE.
        int vk = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
        m_screen.KeyDown(vk, std::string(1, c));
        m_screen.KeyUp(vk);
    }
    Settle();
}

void HeadlessDriver::Wheel(int notches, const std::string& held) {
    std::vector<NamedKey> chord;
    // SplitChord makes one empty name of an empty string, which Find would reject.
    if (!held.empty())
        for (const std::string& name : SplitChord(held))
            chord.push_back(Find(name));
    for (const NamedKey& key : chord)
        m_screen.KeyDown(key.vk);
    // A notch at a time, as a wheel reports them.
    for (int i = 0; i < std::abs(notches); ++i)
        m_screen.Wheel(notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA);
    for (auto it = chord.rbegin(); it != chord.rend(); ++it)
        m_screen.KeyUp(it->vk);
    Settle();
}

void HeadlessDriver::Settle() {
    // Pumps at least once, since messages may wait even when no input does, and again while input
    // remains.
    do {
        user::PumpMessages();
    } while (m_screen.PendingInput() > 0);
}

} // namespace support
