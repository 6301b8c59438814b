#include "control/TRGN.h"

#include "control/DotModes.h"
#include "model/clElements.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "render/mAPIAndCallbacks.h"

TRGN::TRGN() {
    picImage.SetVisible(false);
    picImage.SetAutoRedraw(true);
    picImage.SetAutoSize(true);
    picImage.SetBorderStyle(0);
    m_store.Elements = ole::MakeRef<clElements>();
    BuildPopupMenu();
    UpdateMenuState();
}

// A control that never ran in a host still owns the regions of a map it read, and the
// font of a Font it was given.
TRGN::~TRGN() {
    ClearElements();
    FreeGripRegions();
    DiscardRubberRegion();
    DestroySurface();
    DropScrollBars();
}

void TRGN::Initialize() {
    m_view = {};
    m_props.Redraw = true;
    m_props.BorderStyle = ecgBorderStyle3d;
    m_layers.m_hDC = hDC();
    UpdateMenuState();
}

void TRGN::InitProperties() {
    m_props.BackColor = 0x80000005;
    m_props.ForeColor = 0x80000008;
    PutRefFont(Ambient().Font);
    PutBorderStyle(ecgBorderStyle3d);
    PutEnabled(true);
    m_props.ZoomFactor = 1;
    m_props.EditMode = false;
    m_props.SelectionBox = true;
    m_props.GuideDistance = 5;
    m_props.GridLinesMove = true;
    m_props.ActiveElement = 0;
    m_props.FindDotForAdd = false;
    m_props.FindDotForRemove = false;
}

void TRGN::Terminate() {
    ClearElements();
    FreeGripRegions();
    // A gesture the end cut short must not leave its pen selected.
    HDC inverting = 0;
    EndXorDraw(inverting);
    DiscardRubberRegion();
    DestroySurface();
    m_guides = {};
    CloseToolWindow();
    m_tool.closed = nullptr;
    m_layers.m_picBackground = nullptr;
    DropScrollBars();
}

ole::Ref<_clElements> TRGN::GetElements() const {
    return m_store.Elements;
}

void TRGN::PutRefElements(ole::Ref<_clElements>) {
    // NOTE: the regions, ElementsCount and DrawOrder belong to the collection the control
    // made; a replaced one would leave them behind, so hosts may only read Elements.
    core::Raise(core::kErrSetNotPermitted, u"TarnRegion", u"Elements cannot be replaced");
}

int32_t TRGN::GetElementsCount() const {
    return m_store.ElementsCount;
}

int32_t TRGN::GetSelectedElement() const {
    return m_select.SelectedElement;
}

bool TRGN::GetEnabled() const {
    return m_props.Enabled;
}

void TRGN::PutEnabled(bool value) {
    m_props.Enabled = value;
    RedrawAtRunTime();
    PropertyChanged(u"Enabled");
}

bool TRGN::GetRedraw() const {
    return m_props.Redraw;
}

void TRGN::PutRedraw(bool value) {
    m_props.Redraw = value;
    RedrawAtRunTime();
    PropertyChanged(u"Redraw");
}

ECGScrollBarStyles TRGN::GetScrollBarStyle() const {
    return m_props.ScrollBarStyle;
}

void TRGN::PutScrollBarStyle(ECGScrollBarStyles value) {
    m_props.ScrollBarStyle = value;
    if (m_view.m_cScroll) m_view.m_cScroll->SetStyle(value);
    PropertyChanged(u"ScrollBarStyle");
}

void TRGN::PutRefBackgroundPicture(ole::Ref<host::StdPicture> value) {
    RebuildPictureLayer(std::move(value));
    PropertyChanged(u"BackgroundPicture");
}

ole::Ref<host::StdPicture> TRGN::GetBackgroundPicture() const {
    return picImage.Picture();
}

int32_t TRGN::GetBackgroundPictureHeight() const {
    return m_layers.BackgroundPictureHeight;
}

void TRGN::PutBackgroundPictureHeight(int32_t value) {
    m_layers.BackgroundPictureHeight = value;
    // The margins and guide lines of the view follow the stored size at the next rebuild.
    m_layers.painted.MakeStale();
    PropertyChanged(u"BackgroundPictureHeight");
}

int32_t TRGN::GetBackgroundPictureWidth() const {
    return m_layers.BackgroundPictureWidth;
}

void TRGN::PutBackgroundPictureWidth(int32_t value) {
    m_layers.BackgroundPictureWidth = value;
    // The margins and guide lines of the view follow the stored size at the next rebuild.
    m_layers.painted.MakeStale();
    PropertyChanged(u"BackgroundPictureWidth");
}

OLE_COLOR TRGN::GetBackColor() const {
    return m_props.BackColor;
}

void TRGN::PutBackColor(OLE_COLOR value) {
    m_props.BackColor = value;
    SetBackColor(value);
    if (m_layers.surface.m_hMemDC)
        SetBkColor(m_layers.surface.m_hMemDC, COLORREF(rgn::TranslateColor(value)));
    // The surface's margins keep the old colour until a rebuild.
    m_layers.painted.MakeStale();
    PropertyChanged(u"BackColor");
}

OLE_COLOR TRGN::GetForeColor() const {
    return m_props.ForeColor;
}

void TRGN::PutForeColor(OLE_COLOR value) {
    m_props.ForeColor = value;
    SetForeColor(value);
    if (m_layers.surface.m_hMemDC)
        SetTextColor(m_layers.surface.m_hMemDC, COLORREF(rgn::TranslateColor(value)));
    PropertyChanged(u"ForeColor");
}

ole::Ref<host::StdFont> TRGN::GetFont() const {
    return Font();
}

void TRGN::PutRefFont(ole::Ref<host::StdFont> value) {
    if (!value) core::Raise(core::kErrInvalidPropertyValue);
    SetFont(*value);
    picImage.SetFont(*value);
    MakeSurfaceFont();
    // The captions on the picture layer keep the old font until it is rebuilt.
    m_layers.painted.MakeStale();
    PropertyChanged(u"Font");
}

ECGBorderStyle TRGN::GetBorderStyle() const {
    return m_props.BorderStyle;
}

void TRGN::PutBorderStyle(ECGBorderStyle value) {
    m_props.BorderStyle = value;
    ApplyBorderStyle(value);
    PropertyChanged(u"BorderStyle");
}

// Any style but none is a single border with a sunken edge; the thin style trades the
// client edge for a static edge. The static edge stays when the style goes back to 3d.
void TRGN::ApplyBorderStyle(ECGBorderStyle value) {
    if (value == ecgBorderStyleNone) {
        SetBorderStyle(0);
        return;
    }
    SetBorderStyle(1);
    if (!hWnd()) return;
    LONG exStyle = GetWindowLongA(hWnd(), GWL_EXSTYLE);
    if (value == ecgBorderStyle3dThin)
        exStyle = (exStyle & ~LONG(WS_EX_CLIENTEDGE)) | LONG(WS_EX_STATICEDGE);
    else
        exStyle |= LONG(WS_EX_CLIENTEDGE);
    SetWindowLongA(hWnd(), GWL_EXSTYLE, exStyle);
    SetWindowPos(hWnd(), 0, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

std::u16string TRGN::GetFileName() const {
    return m_props.FileName;
}

void TRGN::PutFileName(const std::u16string& value) {
    m_props.FileName = value;
    UpdateMenuState();
}

bool TRGN::GetEditMode() const {
    return m_props.EditMode;
}

void TRGN::PutEditMode(bool value) {
    const bool changed = value != m_props.EditMode;
    m_props.EditMode = value;
    // The selection is drawn again with or without grips: grips kept out of edit mode
    // would come back live where the element lay when they were made.
    if (changed && m_select.SelectedElement > 0) {
        bool repaint = false;
        SelectElement(m_select.SelectedElement, repaint);
    }
    UpdateMenuState();
    if (m_tool.ShowToolForm) {
        // Reopening builds the Tools window for the new mode.
        PutShowToolForm(false);
        PutShowToolForm(true);
    }
    PropertyChanged(u"EditMode");
}

bool TRGN::GetEnableEdit() const {
    return m_props.EnableEdit;
}

void TRGN::PutEnableEdit(bool value) {
    const rgn::EnableEditChange change = rgn::SetEnableEdit({m_props.EditMode, m_props.EnableEdit}, value);
    m_props.EnableEdit = value;
    m_props.EditMode = change.flags.editMode;
    if (change.reselect) {
        bool repaint = true;
        SelectElement(m_select.SelectedElement, repaint);
    }
    UpdateMenuState();
}


bool TRGN::GetSelectionBox() const {
    return m_props.SelectionBox;
}

void TRGN::PutSelectionBox(bool value) {
    m_props.SelectionBox = value;
    bool repaint = false;
    SelectElement(m_select.SelectedElement, repaint);
    PropertyChanged(u"SelectionBox");
}

uint8_t TRGN::GetGuideDistance() const {
    return m_props.GuideDistance;
}

void TRGN::PutGuideDistance(uint8_t value) {
    m_props.GuideDistance = value;
    PropertyChanged(u"GuideDistance");
}

bool TRGN::GetGridLinesMove() const {
    return m_props.GridLinesMove;
}

void TRGN::PutGridLinesMove(bool value) {
    m_props.GridLinesMove = value;
    PropertyChanged(u"GridLinesMove");
}

int32_t TRGN::GetActiveElement() const {
    return m_props.ActiveElement;
}

void TRGN::PutActiveElement(int32_t) {
    core::Raise(Ambient().UserMode ? core::kErrSetNotAtRunTime : core::kErrSetNotPermitted);
}

bool TRGN::GetFindDotForAdd() const {
    return m_props.FindDotForAdd;
}

void TRGN::PutFindDotForAdd(bool value) {
    const rgn::DotModes modes = rgn::SetFindDotForAdd(
        {m_select.SelectedElement, m_store.ElementsCount, m_select.SelectedType}, value);
    m_props.FindDotForAdd = modes.findDotForAdd;
    m_props.FindDotForRemove = modes.findDotForRemove;
    if (modes.findDotForAdd) PropertyChanged(u"FindDotForAdd");
}

bool TRGN::GetFindDotForRemove() const {
    return m_props.FindDotForRemove;
}

void TRGN::PutFindDotForRemove(bool value) {
    const rgn::DotModes modes = rgn::SetFindDotForRemove(
        {m_select.SelectedElement, m_store.ElementsCount, m_select.SelectedType}, value);
    m_props.FindDotForAdd = modes.findDotForAdd;
    m_props.FindDotForRemove = modes.findDotForRemove;
    if (modes.findDotForRemove) PropertyChanged(u"FindDotForRemove");
}
