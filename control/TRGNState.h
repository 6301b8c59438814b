#pragma once
// The region control's state, grouped by subsystem; the fields keep their interface names.
#include "control/DrawOrder.h"
#include "control/TRGNTypes.h"
#include "edit/GestureState.h"
#include "edit/HitIndex.h"
#include "edit/KeptOutline.h"
#include "model/clElements.h"
#include "model/PlgType.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Types.h"
#include "render/GuideLines.h"
#include "render/OffscreenSurface.h"
#include "render/PaintedBoxes.h"
#include "render/cScrollBars.h"
#include "render/XorDraw.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tools {
class fData;
}

namespace rgn {

// The elements and their stacking order. ElementsCount equals Elements.Count, and every
// element's Handle is 0 or a live region the control owns.
struct ElementStore {
    ole::Ref<clElements> Elements;
    int32_t ElementsCount = 0;
    DrawOrder Order; // DrawOrder
    uint64_t Changes = 0; // property changes of its elements, counted as they begin
    // Derived from the regions and Order; made again by the first hit test after a change.
    mutable HitIndex Hits;
};

struct Selection {
    int32_t SelectedElement = 0;
    PLG_TYPE SelectedType = plgNothing;
    int32_t HoverElement = 0;
    KeptOutline HoverOutline; // of the element framed or unframed last
    int32_t CopiedElement = 0;
    std::vector<HRGN> GripRegions; // owned
};

// The settings a host sets and the property bag keeps.
struct Settings {
    bool Enabled = true;
    bool Redraw = true;
    ECGScrollBarStyles ScrollBarStyle = ecgSbrRegular;
    OLE_COLOR BackColor = 0x80000005;
    OLE_COLOR ForeColor = 0x80000008;
    ECGBorderStyle BorderStyle = ecgBorderStyle3d;
    std::u16string FileName;
    double ZoomFactor = 1;
    bool EditMode = false;
    bool EnableEdit = false;
    bool SelectionBox = true;
    uint8_t GuideDistance = 5;
    bool GridLinesMove = true;
    int32_t ActiveElement = 0;
    bool FindDotForAdd = false;
    bool FindDotForRemove = false;
};

// The three layers: the picture layer (the control's hidden picture box picImage: the
// background picture with every element painted on it), the off-screen surface and the
// window. Sizes and positions are pixels.
struct DrawingLayers {
    int32_t m_lViewWidth = 0;
    int32_t m_lViewHeight = 0;
    int32_t m_lScrollX = 0; // picture pixels; 0 on an axis without a bar
    int32_t m_lScrollY = 0;
    SurfaceState surface; // m_hMemDC and what is selected into it
    ole::Ref<host::StdPicture> m_picBackground;
    bool m_bPictureLayer = false; // m_hPictureDC is valid
    HDC m_hPictureDC = 0;
    int32_t BackgroundPictureWidth = 0; // the map at the current zoom
    int32_t BackgroundPictureHeight = 0;
    int32_t m_lPictureHeightTw = 0; // the picture's natural size, twips
    int32_t m_lPictureWidthTw = 0;
    bool m_bUserMode = false;
    HDC m_hDC = 0;
    int32_t m_lOriginX = 0; // the picture point at the view's top-left corner
    int32_t m_lOriginY = 0;
    PaintedBoxes painted; // where the elements on the picture layer were painted
};

struct Viewport {
    bool m_bAllowHScroll = true;
    bool m_bAllowVScroll = true;
    ole::Ref<cScrollBars> m_cScroll; // only in a host at run time
};

struct ToolLink {
    bool ShowToolForm = false;
    bool AnimateScroll = false; // the Tools window's "Animation" option
    std::shared_ptr<tools::fData> fTool; // the open Tools window
    std::shared_ptr<tools::fData> closed; // unloaded by the user, freed on the next change
};

} // namespace rgn
