// The region control's three layers: the picture layer (picImage) is rebuilt only when the
// picture, the zoom or the elements change; a draw pass copies its visible part into the
// off-screen surface and draws the guide lines there; a repaint copies the surface to the
// window and draws the selection marks on top.
#include "control/TRGN.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/FontScope.h"
#include "platform/host/Screen.h"
#include "render/LayerCopy.h"
#include "render/Viewport.h"
#include "render/mAPIAndCallbacks.h"

namespace {

double TwipsPerPixelX() {
    return host::Screen::TwipsPerPixelX();
}
double TwipsPerPixelY() {
    return host::Screen::TwipsPerPixelY();
}

} // namespace

void TRGN::Draw(bool& bRebuild, bool& bRefresh, bool& bSelect) {
    rgn::DrawingLayers& l = m_layers;
    if (!m_props.Redraw || !l.m_bUserMode || l.BackgroundPictureWidth <= 0) return;
    UpdateViewport();
    RECT client{};
    GetClientRect(hWnd(), &client);

    const POINTAPI margin = CentringMargins();
    l.m_lOriginX = rgn::ViewOrigin(l.m_lScrollX, margin.X);
    l.m_lOriginY = rgn::ViewOrigin(l.m_lScrollY, margin.Y);

    if (bRebuild) {
        CreateSurface();
    } else if (bRefresh) {
        HBRUSH back = CreateSolidBrush(COLORREF(rgn::TranslateColor(m_props.BackColor)));
        FillRect(l.surface.m_hMemDC, &client, back);
        DeleteObject(back);
    }
    RECT layer{};
    GetClientRect(picImage.hWnd(), &layer);
    rgn::CopyLayerToView(l.surface.m_hMemDC, l.m_hPictureDC, {l.m_lOriginX, l.m_lOriginY},
                         {l.m_lViewWidth, l.m_lViewHeight}, {layer.Right, layer.Bottom});
    DrawGuideLines(l.surface.m_hMemDC);
    Repaint(bSelect);
}

// A map smaller than the control is centred in the control's outer size.
POINTAPI TRGN::CentringMargins() const {
    return {rgn::CentringMargin(core::RoundToInt32(Width() / TwipsPerPixelX()), m_layers.BackgroundPictureWidth),
            rgn::CentringMargin(core::RoundToInt32(Height() / TwipsPerPixelY()), m_layers.BackgroundPictureHeight)};
}

void TRGN::RedrawAtRunTime() {
    if (!m_layers.m_bUserMode) return;
    bool rebuild = false, refresh = false, select = true;
    Draw(rebuild, refresh, select);
}

ole::Variant TRGN::Repaint(bool& bSelect) {
    BitBlt(m_layers.m_hDC, 0, 0, m_layers.m_lViewWidth, m_layers.m_lViewHeight, m_layers.surface.m_hMemDC, 0,
           0, SRCCOPY);
    if (bSelect) {
        bool repaint = false;
        SelectElement(m_select.SelectedElement, repaint);
    }
    return {};
}

ole::Variant TRGN::RedrawPicture() {
    RebuildRegions();
    RebuildPictureLayer(m_layers.m_picBackground);
    return {};
}

void TRGN::RebuildPictureLayer(ole::Ref<host::StdPicture> picture) {
    rgn::DrawingLayers& l = m_layers;
    core::ResumeNext steps;
    l.m_picBackground = std::move(picture);
    steps.Run([&] {
        picImage.SetPicture(nullptr);
        picImage.SetPicture(l.m_picBackground);
    });
    steps.Run([&] {
        l.m_lPictureHeightTw = core::RoundToInt32(picImage.Height());
        l.m_lPictureWidthTw = core::RoundToInt32(picImage.Width());
    });
    // The layer grows with the zoom; the picture stays at its natural size in the corner.
    steps.Run([&] {
        picImage.Move(0, 0, float(l.m_lPictureWidthTw * m_props.ZoomFactor),
                      float(l.m_lPictureHeightTw * m_props.ZoomFactor));
    });
    // NOTE: Cls, not only a repaint: a layer that kept its bitmap from a larger zoom still
    // holds the elements painted there.
    steps.Run([&] {
        picImage.Cls();
        picImage.Refresh();
        host::DoEvents();
    });

    if (steps.HasPending() || picImage.ScaleWidth() <= 0 || !l.m_picBackground) {
        l.m_hPictureDC = 0;
        l.m_bPictureLayer = false;
    } else {
        l.m_bPictureLayer = true;
        l.m_hPictureDC = picImage.hDC();
        steps.Run([&] {
            l.BackgroundPictureWidth =
                core::IntDiv(core::RoundToInt32(picImage.ScaleWidth()), core::RoundToInt32(TwipsPerPixelX()));
            l.BackgroundPictureHeight = core::IntDiv(core::RoundToInt32(picImage.ScaleHeight()),
                                                     core::RoundToInt32(TwipsPerPixelY()));
        });
        steps.Run([&] { PaintLayer(nullptr); });
    }
    if (!l.m_bPictureLayer || steps.HasPending()) l.painted.MakeStale();
    steps.Run([&] { UpdateViewport(); });
    steps.Run([&] {
        bool rebuild = true, refresh = false, select = true;
        Draw(rebuild, refresh, select);
    });
}

// Paints the elements onto the picture layer, all of them or those meeting area, and
// keeps where they went; with Redraw False it paints nothing and keeps nothing.
void TRGN::PaintLayer(const RECT* area) {
    rgn::DrawingLayers& l = m_layers;
    if (!m_props.Redraw || !l.m_bUserMode) {
        l.painted.MakeStale();
        return;
    }
    // Horizontal captions take the font the layer has, the control's.
    host::FontScope layerFont(l.m_hPictureDC, *picImage.Font());
    std::vector<RECT> boxes = PaintElements(l.m_hPictureDC, area);
    if (!area) l.painted.Reset(std::move(boxes));
}

void TRGN::CreateSurface() {
    rgn::CreateSurface(m_layers.surface, m_layers.m_hDC,
                       {rgn::SurfaceSize(Width(), Height(), TwipsPerPixelX(), TwipsPerPixelY()),
                        GetSystemMetrics(SM_CXSCREEN), rgn::TranslateColor(m_props.ForeColor),
                        rgn::TranslateColor(m_props.BackColor)});
}

void TRGN::DestroySurface() {
    rgn::DestroySurface(m_layers.surface);
}

// The GDI font of the off-screen surface, made from the control's Font for its window.
void TRGN::MakeSurfaceFont() {
    LOGFONTA look;
    rgn::FontToLogFont(*Font(), m_layers.m_hDC, look);
    rgn::ReplaceSurfaceFont(m_layers.surface, CreateFontIndirectA(&look));
}

void TRGN::Resize() {
    if (!m_props.Redraw || !m_layers.m_bUserMode) return;
    try {
        UpdateViewport();
        bool rebuild = true, refresh = false, select = true;
        Draw(rebuild, refresh, select);
        bool repaint = false;
        SelectElement(m_select.SelectedElement, repaint);
    } catch (const core::RuntimeError&) {
        // A failed resize leaves the window as it was.
    }
}

void TRGN::Paint() {
    bool select = true;
    Repaint(select);
}
