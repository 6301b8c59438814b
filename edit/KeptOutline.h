#pragma once
// The view outline of the element whose hover frame was drawn or removed last, taken again
// to remove the frame or to draw it once more when the pointer comes back: making an
// outline costs about as much as drawing the frame. The key holds what the outline is made
// from, so a kept one is used only while nothing of that has moved.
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

    // The outline made at `key`: the kept one when it was, else make()'s (0 for none), kept
    // from now on in place of the other. It stays owned here.
    template <class Make> [[nodiscard]] HRGN At(const OutlineKey& key, Make make) {
        if (!m_outline || m_key != key) Keep(key, make());
        return m_outline;
    }
    [[nodiscard]] HRGN Kept() const { return m_outline; }
    // Frees the kept outline, if any.
    void Free();

private:
    void Keep(const OutlineKey& key, HRGN outline);

    OutlineKey m_key;
    HRGN m_outline = 0;
};

} // namespace rgn
