// The mouse wheel over the map: a notch scrolls a bar as three clicks on its arrow do, and
// with Ctrl zooms in or out about the pointer. A turn while a button is held or while a
// keyboard resize shows its preview is dropped: the view must not move under a gesture
// that draws on the window.
#include "control/TRGN.h"
#include "platform/core/RuntimeError.h"
#include "platform/host/InputArgs.h"
#include "platform/user/User.h"
#include "render/ViewportBars.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

// Keeps a flag set for a scope and gives back the value it had.
class FlagHeld {
public:
    FlagHeld(bool& flag, bool value) : m_flag(flag), m_before(flag) { m_flag = value; }
    ~FlagHeld() { m_flag = m_before; }
    FlagHeld(const FlagHeld&) = delete;
    FlagHeld& operator=(const FlagHeld&) = delete;

private:
    bool& m_flag;
    bool m_before;
};

} // namespace

bool TRGN::MouseWheel(int16_t Delta, bool Tilted, int16_t Button, int16_t Shift, float X, float Y) {
    // While the host holds the drawing the view stays as it is.
    if (!m_layers.m_bUserMode || !m_view.m_cScroll || !m_props.Redraw) return false;
    const rgn::ViewMapping mapping = PointerMapping();
    const double viewX = mapping.ViewX(X), viewY = mapping.ViewY(Y);
    if (!PointerOverWindow(viewX, viewY)) return false;
    if (Button != 0 || m_gesture.RubberRegion) return true;

    rgn::cScrollBars& bars = ScrollBars();
    const rgn::WheelAction action =
        rgn::ActionOf({Tilted, (Shift & host::kShiftMask) != 0, (Shift & host::kCtrlMask) != 0,
                       bars.Visible(SB_HORZ), bars.Visible(SB_VERT)});
    const int32_t notches = rgn::TakeNotches(m_wheel.turn, action, Delta);
    if (notches == 0) return action != rgn::WheelAction::None;
    if (m_wheel.busy) {
        // The zoom under way takes further notches of zoom when it is done; a scroll
        // would move the view under it.
        if (action == rgn::WheelAction::Zoom) m_wheel.pending += notches;
        return true;
    }
    try {
        // The redraw wipes the marker off, and the next move would draw it back where it was.
        HideDotMarker();
        switch (action) {
        case rgn::WheelAction::Zoom:
            ZoomAbout(viewX, viewY, notches);
            break;
        case rgn::WheelAction::ScrollHorizontal:
            bars.StepLines(SB_HORZ, rgn::WheelLines(Tilted, notches));
            break;
        case rgn::WheelAction::ScrollVertical:
            bars.StepLines(SB_VERT, rgn::WheelLines(Tilted, notches));
            break;
        case rgn::WheelAction::None:
            break;
        }
    } catch (const core::RuntimeError&) {
        // A turn that fails ends quietly, as a move does.
    }
    return true;
}

// Over the control's window, bars and border included, and not under another window.
bool TRGN::PointerOverWindow(double viewX, double viewY) const {
    POINT at{int32_t(std::floor(viewX)), int32_t(std::floor(viewY))};
    ClientToScreen(hWnd(), &at);
    const HWND under = WindowFromPoint(at);
    return under == hWnd() || IsChild(hWnd(), under);
}

// The notches and those that come while the zoom is under way (the picture layer's
// rebuild lets the loop run), each about the map point first under the pointer, so that
// no rounding adds up.
void TRGN::ZoomAbout(double viewX, double viewY, int32_t notches) {
    if (!(m_props.ZoomFactor > 0)) return;
    const rgn::ViewMapping mapping = PointerMapping();
    const rgn::PointD map{mapping.MapX(viewX), mapping.MapY(viewY)}, view{viewX, viewY};
    FlagHeld busy(m_wheel.busy, true);
    m_wheel.pending = 0;
    for (int32_t todo = notches; todo != 0; todo = std::exchange(m_wheel.pending, 0))
        ZoomStep(map, view, todo);
}

// The zoom goes through ZoomFactor, so the regions, the Tools window and the property
// change follow as for any zoom; the picture layer is rebuilt, and one scroll pass brings
// the point back under the pointer.
void TRGN::ZoomStep(rgn::PointD map, rgn::PointD view, int32_t notches) {
    const double zoom = m_props.ZoomFactor;
    const double next = rgn::WheelZoom(m_wheel.zoom, zoom, notches);
    if (next == zoom) return;
    PutZoomFactor(next);
    RebuildPictureLayer(m_layers.m_picBackground);

    rgn::cScrollBars& bars = ScrollBars();
    const POINTAPI margin = CentringMargins();
    const auto keep = [&](int32_t bar, double at, double pointer, int32_t along) -> std::optional<int32_t> {
        if (!bars.Visible(bar)) return std::nullopt;
        return rgn::ScrollKeepingPoint(at, next, pointer, along, bars.Min(bar), bars.Max(bar));
    };
    // Filled first: the layer may no longer reach where it was drawn a moment ago.
    const rgn::ScrollPass pass = rgn::BarsScrollPass(bars, m_props.Redraw, [this] {
        bool rebuild = false, refresh = true, select = true;
        Draw(rebuild, refresh, select);
    });
    (void)pass({keep(SB_HORZ, map.x, view.x, margin.X), keep(SB_VERT, map.y, view.y, margin.Y)});
}
