#pragma once
// The view outline of the hovered element, made when its frame is drawn and taken again to
// remove the frame: making an outline costs about as much as drawing the frame. The key
// holds what the outline is made from, so a kept one is used only while nothing of that
// has moved.
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

namespace rgn {

struct OutlineKey {
    int32_t element = 0;
    uint64_t elements = 0; // the model's revision: region handles and collection members
    uint64_t changes = 0;  // the map's count of element property changes
    double zoom = 0;
    int32_t originX = 0, originY = 0;
    friend bool operator==(const OutlineKey&, const OutlineKey&) = default;
};

class KeptOutline {
public:
    KeptOutline() = default;
    KeptOutline(const KeptOutline&) = delete;
    KeptOutline& operator=(const KeptOutline&) = delete;
    ~KeptOutline();

    // Owns `outline` (0 for none) from now on, in place of the one kept so far.
    void Keep(const OutlineKey& key, HRGN outline);
    // The kept outline when it was made at `key`, handed to the caller; else 0. Either way
    // nothing is kept afterwards.
    [[nodiscard]] HRGN Take(const OutlineKey& key);
    [[nodiscard]] HRGN Kept() const { return m_outline; }
    // Frees the kept outline, if any.
    void Free();

private:

    OutlineKey m_key;
    HRGN m_outline = 0;
};

} // namespace rgn
