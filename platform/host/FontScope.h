#pragma once
// A control's font selected into a DC for one scope: made from the font object,
// selected, and on the way out selected back and deleted.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ScopedSelect.h"
#include "platform/host/StdFont.h"
#include "platform/user/UserDefs.h"

#include <string_view>

namespace host {

class [[nodiscard]] FontScope {
public:
    FontScope(HDC hdc, const StdFont& font);
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    // Declared first, so it is deleted after the saver selected the old font back.
    struct OwnedFont {
        HFONT handle;
        ~OwnedFont() {
            if (handle) DeleteObject(handle);
        }
    };
    OwnedFont m_font;
    gdi::ScopedSelect m_select;
};

// Width and cell height in pixels of one line of text in the font.
[[nodiscard]] SIZE MeasureText(const StdFont& font, std::u16string_view text);

// One line of text with its cell's top-left corner at `at`, cut to clip, on a
// transparent background; the DC's font, colour and background mode stay as they were.
void DrawTextLine(HDC hdc, const StdFont& font, COLORREF color, POINT at, const RECT& clip,
                  std::u16string_view text);

} // namespace host
