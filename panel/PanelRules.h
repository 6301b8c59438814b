#pragma once
// The panel's rules as pure functions: where the client window sits inside the back
// area, where the panel goes beside its anchor, the close button of the caption bar,
// the sizing zones of the border with their pointers, how the rubber band follows the
// cursor, how a size is cut at the work area, and which top window is a form.
#include "platform/user/UserDefs.h"

#include <cstdint>
#include <string_view>

namespace panel {

enum eBorders : int32_t { BorderNone = 0, BorderFlat = 1, Border3D = 2 };
enum ControlState : int32_t { StateNothing = 0, StateTransient = 1, StateDragging = 2, StateSizing = 3 };

// Where the client window's top-left corner lies inside the back area, pixels.
struct Chrome {
    int32_t x0 = 0;
    int32_t y0 = 0;
};
[[nodiscard]] Chrome ChromeOf(int32_t borders, bool moveable, double captionPixels);
// The back area around a client of that size, and the client inside a back area.
[[nodiscard]] SIZE BackSizeFor(Chrome chrome, SIZE client);
[[nodiscard]] SIZE ClientSizeFor(Chrome chrome, SIZE back);

// The panel's screen position below its anchor: moved left to end at the screen's right
// edge, and above the anchor when it fits there but not below.
[[nodiscard]] POINT PlaceBeside(const RECT& anchor, POINT distance, SIZE panel, SIZE screen);

// The close button in caption-bar pixels, from the bar's size in twips.
[[nodiscard]] RECT CloseButtonRect(double barWidthTwips, double barHeightTwips, int32_t twipsPerPixel);
// Edges included.
[[nodiscard]] bool InsideClose(const RECT& button, int32_t x, int32_t y);

// The border zone under a point of the back area (twips): 0 inside, 1 top-left, then
// clockwise to 8 left.
[[nodiscard]] int16_t SizingZoneAt(double x, double y, double width, double height);
// The mouse pointer (MousePointer value) of a zone.
[[nodiscard]] int16_t ZonePointer(int16_t zone);
// The band with the zone's edges moved to the cursor.
[[nodiscard]] RECT SizeBand(RECT band, int16_t zone, POINT cursor);
// Left and right, top and bottom swapped where they are reversed.
[[nodiscard]] RECT NormalizeBand(RECT band);

// The size a window at `window` takes when asked for `wanted`: each side that would
// pass the work area's right or bottom edge ends at it.
[[nodiscard]] SIZE FitInWorkArea(const RECT& window, SIZE wanted, const RECT& work);

// Whether a top window's class name (its first 17 characters) names a form.
[[nodiscard]] bool IsFormClass(std::string_view className);

} // namespace panel
