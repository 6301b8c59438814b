// The panel control's interface: showing beside the anchor, hiding and giving the client
// window back, placing, the tool-window object's events and the property bag.
#include "panel/TRPano.h"

#include "platform/core/RuntimeError.h"
#include "platform/host/Units.h"
#include "platform/ole/Binding.h"
#include "platform/user/User.h"

#include <array>
#include <string>

namespace {

double TwipsPerPixel() {
    return double(user::TwipsPerPixel());
}

SIZE SizeOf(const RECT& r) {
    return {r.Right - r.Left, r.Bottom - r.Top};
}

RECT WindowRect(HWND hWnd) {
    RECT r{};
    GetWindowRect(hWnd, &r);
    return r;
}

// The top window above the anchor when its class names a form, else 0. NOTE: a top window
// of the runtime's other window classes gives 0 as well, so that the anchor is used.
HWND FormOf(HWND anchor) {
    // For a popup window GetParent returns its owner, so the climb can pass from a popup to the
    // window that owns it.
    HWND top = anchor;
    while (HWND parent = GetParent(top))
        top = parent;
    // Room for 17 characters and the terminator, the same 17 that IsFormClass looks at; a longer
    // class name is cut.
    char name[18] = {};
    GetClassNameA(top, name, int(sizeof name));
    return panel::IsFormClass(name) ? top : 0;
}

} // namespace

// One row of the property bag. Plain function pointers are enough because the lambdas in the table
// capture nothing and receive the panel as an argument.
struct TRPano::Setting {
    std::u16string_view key;
    ole::Variant (*defaultValue)();
    ole::Variant (*read)(const TRPano&);
    void (*apply)(TRPano&, const ole::Variant&);
};

// The property bag's keys with their defaults, in the order they are read and written.
std::span<const TRPano::Setting> TRPano::Settings() {
    using V = ole::Variant;
    // InitProperties, ReadProperties and WriteProperties walk this one table, so a key has the
    // same default when a panel is new, when the key is read and when it is written. A new stored
    // property needs just a row here.
    static const std::array<Setting, 7> settings{{
        {u"Borders", [] { return V(int32_t(0)); }, [](const TRPano& p) { return V(int32_t(p.m_eBorders)); },
         [](TRPano& p, const V& v) { p.m_eBorders = panel::eBorders(v.ToInt32()); }},
        {u"AutoSize", [] { return V(true); }, [](const TRPano& p) { return V(p.m_bAutoSize); },
         [](TRPano& p, const V& v) { p.m_bAutoSize = v.ToBool(); }},
        // NOTE: kept in the bag, but a panel loaded from it starts hidden: nothing is shown
        // yet, and a stored True would make the first ShowtoHwnd hide instead of show.
        {u"isVisible", [] { return V(false); }, [](const TRPano& p) { return V(p.m_bIsVisible); },
         [](TRPano&, const V& v) { (void)v.ToBool(); }},
        {u"Caption", [] { return V(std::u16string()); }, [](const TRPano& p) { return V(p.m_sCaption); },
         [](TRPano& p, const V& v) { p.m_sCaption = v.ToString(); }},
        {u"MouseDownHide", [] { return V(true); }, [](const TRPano& p) { return V(p.m_bMouseDownHide); },
         [](TRPano& p, const V& v) { p.m_bMouseDownHide = v.ToBool(); }},
        {u"BackColor", [] { return V(int32_t(0x8000000F)); },
         [](const TRPano& p) { return V(int32_t(p.m_lBackColor)); },
         [](TRPano& p, const V& v) {
             p.m_lBackColor = v.ToColor();
             // Passed on directly, since apply sets the field without going through PutBackColor.
             p.pBack.SetBackColor(p.m_lBackColor);
         }},
        {u"AutoPosition", [] { return V(false); }, [](const TRPano& p) { return V(p.m_bAutoPosition); },
         [](TRPano& p, const V& v) { p.m_bAutoPosition = v.ToBool(); }},
    }};
    return settings;
}

// The caption bar is a child of the back area, so it travels with pBack when that floats. The
// references are bound here once and stay valid for the handlers below.
TRPano::TRPano()
    : pBack(Add<host::PictureBox>(u"pBack", {180, 120, 645, 615})),
      pCap(pBack.Add<host::PictureBox>(u"pCap", {60, 30, 2325, 95})) {
    pBack.SetBorderStyle(0);
    pBack.SetForeColor(0x80000008);
    pCap.SetBorderStyle(0);
    pCap.SetBackColor(kInactiveCaption);
    pCap.SetForeColor(0x80000009);
    pCap.SetFillColor(kActiveCaption);
    // Pixels make the bar's mouse coordinates and scale sizes match m_closeButton, which
    // PaintCaption computes in pixels. The back area is measured in twips instead, as SizingZoneAt
    // expects.
    pCap.SetScaleMode(host::ScaleUnit::Pixels);
    pCap.SetMousePointer(int16_t(host::PointerShape::Arrow));

    pBack.Paint = [this] { PaintBorder(); };
    pBack.MouseDown = [this](int16_t button, int16_t, float, float) { BackMouseDown(button); };
    pBack.MouseMove = [this](int16_t button, int16_t, float x, float y) { BackMouseMove(button, x, y); };
    // Drags that begin on the caption bar end here too, because CaptionMouseMove moves the mouse
    // capture to pBack.
    pBack.MouseUp = [this](int16_t button, int16_t, float, float) { BackMouseUp(button); };
    pCap.Paint = [this] { PaintCaption(); };
    pCap.MouseMove = [this](int16_t button, int16_t, float x, float y) { CaptionMouseMove(button, x, y); };
    pCap.MouseDown = [this](int16_t, int16_t, float x, float y) { CaptionMouseDown(x, y); };
    pCap.MouseUp = [this](int16_t, int16_t, float x, float y) { CaptionMouseUp(x, y); };
}

// A panel the host never took down still floats its back area and holds a timer.
TRPano::~TRPano() {
    if (m_tool) {
        // The sink goes first, so that Destroy cannot raise events into a panel that is being
        // destroyed.
        m_tool->SetEventSink(nullptr);
        m_tool->Destroy();
    }
    ReleaseTimer();
}

void TRPano::InitProperties() {
    for (const Setting& s : Settings())
        s.apply(*this, s.defaultValue());
}

void TRPano::ReadProperties(host::PropertyBag& bag) {
    for (const Setting& s : Settings())
        s.apply(*this, bag.ReadProperty(s.key, s.defaultValue()));
}

void TRPano::WriteProperties(host::PropertyBag& bag) {
    for (const Setting& s : Settings())
        bag.WriteProperty(s.key, s.read(*this), s.defaultValue());
}

void TRPano::Terminate() {
    // A host that is closing cannot be refused: HidePanel raises BeforeHide but ignores its cancel
    // flag. The timer is released afterwards, since its ticks use the caption bar and back area.
    HidePanel();
    ReleaseTimer();
}

// NOTE: while the panel floats, its back area is not the control's to move.
void TRPano::Resize() {
    if (!m_bIsVisible) pBack.Move(0, 0, ScaleWidth(), ScaleHeight());
    SetWidth(kPlaceholderSize);
    SetHeight(kPlaceholderSize);
}

void TRPano::ShowtoHwnd(int32_t& toHwnd, int32_t& ClientHWnd, int32_t& DistanceX, int32_t& DistanceY,
                        int32_t& lWidth, int32_t& lHeight, int32_t& CommandhWnd, bool& CanMove) {
    // Set before Showing, because ChromeNow reserves room for the caption bar only when the panel
    // is moveable.
    m_bMoveable = CanMove;
    pCap.SetVisible(m_bMoveable);
    // The arguments are twips and the fields pixels; at 15 twips per pixel a DistanceY of 30
    // becomes 2.
    m_distance = {host::TwipsToPixels(DistanceX), host::TwipsToPixels(DistanceY)};
    m_clientSize = {host::TwipsToPixels(lWidth), host::TwipsToPixels(lHeight)};
    // In mouse-hide mode a call on a visible panel toggles it off. Otherwise such a call just
    // raises the tool window and keeps the current client, while the new distance and size are
    // already stored.
    if (m_bMouseDownHide)
        Showing(HWND(toHwnd), HWND(ClientHWnd), m_bIsVisible, HWND(CommandhWnd));
    else if (m_bIsVisible)
        m_tool->Zorder();
    else
        Showing(HWND(toHwnd), HWND(ClientHWnd), false, HWND(CommandhWnd));
}

void TRPano::Showing(HWND anchor, HWND client, bool toggle, HWND command) {
    // A zero client ends the call before any event, even when the call was meant to toggle the
    // panel off.
    if (!client) return;
    if (toggle) {
        // True means that a BeforeHide handler cancelled, so the panel stays as it is.
        if (AskToHide()) return;
        StopTimer();
        Hide();
        return;
    }
    m_events.Raise<&__TRPano::BeforeShow>();
    // m_client is the sole record of where a client came from, so another client must go home
    // before TakeClient overwrites it.
    if (m_client.hWnd && m_client.hWnd != client) GiveClientBack();
    TakeClient(client);

    // The old tool window object may still be referenced elsewhere; without its sink it can no
    // longer report to this panel.
    if (m_tool) m_tool->SetEventSink(nullptr);
    m_tool = ole::MakeRef<panel::cDropDownToolWindow>();
    m_tool->SetEventSink(this);
    m_tool->Create(&pBack, hWnd());
    // The name contains the tool window's handle, so it can be built only after Create. BeforeHide
    // reads the property back to recognise the command window.
    const std::string property = CommandPropertyName();
    RemovePropA(m_tool->hwnd(), property.c_str());
    SetPropA(m_tool->hwnd(), property.c_str(), HANDLE(command));

    m_hAnchor = anchor;
    HWND form = FormOf(anchor);
    if (!form) form = anchor;
    // The bar becomes one text line plus one pixel high. This must precede ChromeNow, which
    // derives the client's top from the bar's height. An empty caption leaves the height alone.
    if (!m_sCaption.empty()) pCap.SetHeight(float((pCap.TextHeight(m_sCaption) + 1) * TwipsPerPixel()));

    const panel::Chrome chrome = ChromeNow();
    MoveWindow(client, chrome.x0, chrome.y0, m_client.size.cx, m_client.size.cy, TRUE);
    // The back area is sized around the client before PlaceBack, which reads pBack's width and
    // height to keep the panel on the screen.
    const SIZE back = panel::BackSizeFor(chrome, m_client.size);
    pBack.SetWidth(float(back.cx * TwipsPerPixel()));
    pBack.SetHeight(float(back.cy * TwipsPerPixel()));
    const POINT at = PlaceBack();
    m_tool->Show(form, at.x, at.y, true);

    m_tool->MouseHide(m_bMouseDownHide);
    // Set before AfterShow is raised, because GetPanelHwnd returns 0 until then. It also stops
    // Resize from moving the floating back area.
    m_bIsVisible = true;
    PropertyChanged(u"isVisible");
    ShowWindow(client, SW_SHOW);
    LayOutChrome();
    DrawCaption();
    m_events.Raise<&__TRPano::AfterShow>();
}

void TRPano::TakeClient(HWND client) {
    m_client = {};
    m_client.hWnd = client;
    // Parent and visibility must be read before the next calls hide the window and move it into
    // pBack.
    m_client.formerParent = GetParent(client);
    m_client.wasVisible = IsWindowVisible(client) != FALSE;
    ShowWindow(client, SW_HIDE);
    SetParent(client, pBack.hWnd());
    const RECT before = WindowRect(client);
    const SIZE own = SizeOf(before);
    // Moving to 0, 0 without changing the size makes the old offset measurable. A client at 12, 40
    // in its former parent sits at 12, 40 in pBack after SetParent, so the two screen rectangles
    // differ by exactly 12, 40.
    MoveWindow(client, 0, 0, own.cx, own.cy, TRUE);
    const RECT after = WindowRect(client);
    // The position stayed as it was in the former parent until the move.
    m_client.formerPlace = {before.Left - after.Left, before.Top - after.Top};
    // Each side is decided on its own: a request of 0 x 300 keeps the client's own width and takes
    // 300 as height.
    m_client.size = {m_clientSize.cx > 0 ? m_clientSize.cx : own.cx,
                     m_clientSize.cy > 0 ? m_clientSize.cy : own.cy};
}

void TRPano::GiveClientBack() {
    if (!m_client.hWnd) return;
    // The record is emptied before any window call, so a nested or repeated call finds no client
    // and returns.
    const HeldClient held = std::exchange(m_client, {});
    // The client returns with the size it has in the panel now; its parent, place and visibility
    // are what get restored.
    const SIZE size = SizeOf(WindowRect(held.hWnd));
    ShowWindow(held.hWnd, SW_HIDE);
    SetParent(held.hWnd, held.formerParent);
    MoveWindow(held.hWnd, held.formerPlace.x, held.formerPlace.y, size.cx, size.cy, TRUE);
    if (held.wasVisible) ShowWindow(held.hWnd, SW_SHOW);
}

void TRPano::Hide() {
    if (!m_bIsVisible || !m_tool) return;
    core::ResumeNext steps;
    steps.Run([&] { m_band = {}; });
    // The client leaves before the tool window is hidden and destroyed, so it cannot be taken down
    // with it.
    steps.Run([&] { GiveClientBack(); });
    steps.Run([&] { ShowWindow(m_tool->hwnd(), SW_HIDE); });
    // Must run before Destroy, since both the property and its name depend on the window handle.
    steps.Run([&] { RemovePropA(m_tool->hwnd(), CommandPropertyName().c_str()); });
    steps.Run([&] { m_tool->Destroy(); });
    steps.Run([&] {
        m_bIsVisible = false;
        PropertyChanged(u"isVisible");
    });
    // From here to the next showing, placing and Ask_BeforeHide work without an anchor.
    m_hAnchor = 0;
}

// Moves pBack in twips and returns the same position in pixels, as the tool window's Show takes
// it. Without an anchor the distance counts from the screen's origin.
POINT TRPano::PlaceBack() {
    const RECT anchor = m_hAnchor ? WindowRect(m_hAnchor) : RECT{};
    const SIZE panelSize{host::TwipsToPixels(pBack.Width()), host::TwipsToPixels(pBack.Height())};
    // These metrics describe the primary screen, so the panel is kept within that one.
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const POINT at = panel::PlaceBeside(anchor, m_distance, panelSize, screen);
    pBack.Move(float(at.x * TwipsPerPixel()), float(at.y * TwipsPerPixel()));
    return at;
}

panel::Chrome TRPano::ChromeNow() const {
    // The bar's height is stored in twips, while ChromeOf counts in pixels.
    return panel::ChromeOf(m_eBorders, m_bMoveable, pCap.Height() / TwipsPerPixel());
}

std::string TRPano::CommandPropertyName() const {
    // A window handle of 1234 gives "1234#D".
    return std::to_string(int32_t(m_tool ? m_tool->hwnd() : 0)) + "#D";
}

bool TRPano::AskToHide() {
    // With hide true the four numbers stay unused: the event gets copies of the stored values
    // instead.
    bool hide = true;
    int32_t left = 0, top = 0, width = 0, height = 0;
    return Ask_BeforeHide(hide, left, top, width, height);
}

ole::Variant TRPano::SetDistance(int32_t& lLeft, int32_t& lTop) {
    // Zero and negative values leave the stored distance as it is, so one direction can be changed
    // alone.
    if (lLeft > 0) m_distance.x = host::TwipsToPixels(lLeft);
    if (lTop > 0) m_distance.y = host::TwipsToPixels(lTop);
    PlaceBack();
    return {};
}

// Refreshes the stored distance and client size from the panel on the screen. With bHide false it
// hands them out and returns false; with bHide true it raises BeforeHide and returns the handler's
// cancel flag. The values are in pixels.
bool TRPano::Ask_BeforeHide(bool& bHide, int32_t& lLeft, int32_t& lTop, int32_t& lWidth, int32_t& lHeight) {
    const RECT panelRect = WindowRect(HWND(GetPanelHwnd()));
    POINT distance{panelRect.Left, panelRect.Top};
    SIZE size{panelRect.Right, panelRect.Bottom};
    if (m_hAnchor) {
        const RECT anchor = WindowRect(m_hAnchor);
        // Measured as PlaceBeside applies it: from the anchor's left and bottom edges. A panel at
        // top 320 under an anchor ending at 300 has distance 20.
        distance = {panelRect.Left - anchor.Left, panelRect.Top - anchor.Bottom};
        size = panel::ClientSizeFor(ChromeNow(), SizeOf(panelRect));
    }
    // A hidden panel has handle 0, which leaves an empty rectangle. Skipping it preserves the last
    // real values.
    if (size.cy > 0) {
        m_distance = distance;
        m_clientSize = size;
    }
    int32_t left = m_distance.x, top = m_distance.y, width = m_clientSize.cx, height = m_clientSize.cy;
    if (!bHide) {
        lLeft = left, lTop = top, lWidth = width, lHeight = height;
        return false;
    }
    bool cancel = false;
    m_events.Raise<&__TRPano::BeforeHide>(left, top, width, height, cancel);
    // The handler's changes are kept even if it cancels, until the next ShowtoHwnd replaces them.
    m_distance = {left, top};
    m_clientSize = {width, height};
    return cancel;
}

void TRPano::HidePanel() {
    if (!m_tool) return;
    (void)AskToHide();
    Hide();
}

panel::eBorders TRPano::GetBorders() const {
    return m_eBorders;
}

void TRPano::PutBorders(panel::eBorders value) {
    m_eBorders = value;
    // This moves the caption bar and redraws the border. The client is fitted to the new chrome at
    // the next showing or resize.
    LayOutChrome();
    PropertyChanged(u"Borders");
}

bool TRPano::GetAutoSize() const {
    return m_bAutoSize;
}

void TRPano::PutAutoSize(bool value) {
    // True turns sizing by the border off: BackMouseDown and BackMouseMove check it. Dragging by
    // the caption bar still works.
    m_bAutoSize = value;
    PropertyChanged(u"AutoSize");
}

bool TRPano::GetMouseDownHide() const {
    return m_bMouseDownHide;
}

void TRPano::PutMouseDownHide(bool value) {
    m_bMouseDownHide = value;
    PropertyChanged(u"MouseDownHide");
}

bool TRPano::GetAutoPosition() const {
    return m_bAutoPosition;
}

void TRPano::PutAutoPosition(bool value) {
    // When true, FinishGesture stores the distance from the anchor after a drag.
    m_bAutoPosition = value;
    PropertyChanged(u"AutoPosition");
}

std::u16string TRPano::GetCaption() const {
    return m_sCaption;
}

void TRPano::PutCaption(const std::u16string& value) {
    m_sCaption = value;
    PropertyChanged(u"Caption");
    // Redraws the text at once; the bar's height follows the font only in Showing.
    DrawCaption();
}

OLE_COLOR TRPano::GetBackColor() const {
    return m_lBackColor;
}

void TRPano::PutBackColor(OLE_COLOR value) {
    m_lBackColor = value;
    PropertyChanged(u"BackColor");
    pBack.SetBackColor(value);
}

int32_t TRPano::GetPanelHwnd() const {
    // Zero while hidden, even though m_tool still refers to the last tool window object.
    return m_tool && m_bIsVisible ? int32_t(m_tool->hwnd()) : 0;
}

bool TRPano::GetMoveable() const {
    return m_bMoveable;
}

bool TRPano::GetisVisible() const {
    return m_bIsVisible;
}

void TRPano::AfterHide() {
    m_events.Raise<&__TRPano::AfterHide>();
}

void TRPano::BeforeHide() {
    // Without mouse-hide mode the tool window's request is dropped and the panel stays.
    if (!m_bMouseDownHide) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    // The command window toggles the panel itself; its click must not also hide it.
    const HWND command = HWND(GetPropA(m_tool->hwnd(), CommandPropertyName().c_str()));
    if (command && WindowFromPoint(cursor) == command) return;
    if (AskToHide()) return;
    StopTimer();
    Hide();
}

// Leaves both coordinates as they came; the panel's place comes from PlaceBack.
void TRPano::PositionRequest(int32_t&, int32_t&) {}
