// The panel's caption bar with its close button, its border, the hover watch and the
// mouse gestures that drag and resize it with a rubber band.
#include "hook/HookTypes.h"
#include "panel/TRPano.h"
#include "platform/core/CodePage.h"
#include "platform/gdi/Colors.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ScopedSelect.h"
#include "platform/host/FontScope.h"
#include "platform/host/StyledControl.h"
#include "platform/ole/Binding.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/ole/Dispatch.h"
#include "platform/user/User.h"

#include <cmath>
#include <string>

namespace {

double TwipsPerPixel() {
    return double(user::TwipsPerPixel());
}

// The screen has no device context of its own here: the band is drawn into every shown
// top-level window it crosses, each at its place, which is what the screen shows.
void InvertFrameOnScreen(const RECT& band) {
    for (HWND top = GetTopWindow(0); top; top = GetWindow(top, GW_HWNDNEXT)) {
        if (!IsWindowVisible(top)) continue;
        RECT window{};
        GetWindowRect(top, &window);
        // Windows that merely touch the band are kept. Skipping the others avoids needless device
        // contexts.
        if (band.Right < window.Left || band.Left > window.Right || band.Bottom < window.Top ||
            band.Top > window.Bottom)
            continue;
        // A window device context starts at the window's outer corner, frame included, so
        // subtracting window.Left and window.Top turns screen pixels into its coordinates.
        HDC hdc = GetWindowDC(top);
        HPEN pen = CreatePen(PS_SOLID, 2, 0);
        {
            // The inner block ends both selections before DeleteObject, as a pen still selected
            // into a device context must not be deleted.
            gdi::ScopedSelect selectPen(hdc, pen);
            gdi::ScopedSelect selectBrush(hdc, GetStockObject(NULL_BRUSH));
            // R2_NOT inverts the pixels, so drawing the same frame a second time restores them.
            // DrawBand relies on this to erase the band.
            const int previous = SetROP2(hdc, R2_NOT);
            Rectangle(hdc, band.Left - window.Left, band.Top - window.Top, band.Right - window.Left,
                      band.Bottom - window.Top);
            SetROP2(hdc, previous);
        }
        DeleteObject(pen);
        ReleaseDC(top, hdc);
    }
}

} // namespace

void TRPano::LayOutChrome() {
    // Each border step is 15 twips: Border3D (2) insets the bar by 30 on both sides. The absolute
    // value below keeps the width from going negative when the back area is narrower than both
    // insets.
    const float b = float(m_eBorders) * 15;
    pCap.Move(b, b, std::abs(pBack.ScaleWidth() - 2 * b), pCap.Height());
    Refresh();
    DrawBorder();
}

void TRPano::DrawBorder() {
    if (m_eBorders == panel::BorderFlat || m_eBorders == panel::Border3D)
        PaintBorder();
    else
        pBack.Cls();
}

void TRPano::PaintBorder() {
    // Also called as pBack's paint handler, where a panel without borders must draw nothing.
    if (m_eBorders != panel::BorderFlat && m_eBorders != panel::Border3D) return;
    RECT r{};
    GetClientRect(pBack.hWnd(), &r);
    HDC hdc = GetDC(pBack.hWnd());
    HPEN frame = CreatePen(
        PS_SOLID, 1, GetSysColor(m_eBorders == panel::BorderFlat ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW));
    HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    {
        gdi::ScopedSelect selectPen(hdc, frame);
        // NOTE: hollow, so the border leaves the back colour inside it.
        gdi::ScopedSelect selectBrush(hdc, GetStockObject(NULL_BRUSH));
        // Rectangle leaves out the right and bottom coordinates, so the client rectangle puts the
        // frame on the last visible pixels.
        Rectangle(hdc, r.Left, r.Top, r.Right, r.Bottom);
        if (m_eBorders == panel::Border3D) {
            HGDIOBJ shadow = SelectObject(hdc, light);
            // One continuous path, whose order matters because LineTo starts at the current
            // position: up the left side and along the top in the highlight colour, then down the
            // right side and back along the bottom in the shadow colour.
            MoveToEx(hdc, 1, r.Bottom - 2, nullptr);
            LineTo(hdc, 1, r.Top + 1);
            LineTo(hdc, r.Right - 1, r.Top + 1);
            // Puts the shadow pen back, which also frees the highlight pen for deletion below.
            SelectObject(hdc, shadow);
            LineTo(hdc, r.Right - 1, r.Bottom - 1);
            LineTo(hdc, 1, r.Bottom - 1);
        }
    }
    DeleteObject(light);
    DeleteObject(frame);
    ReleaseDC(pBack.hWnd(), hdc);
}

void TRPano::DrawCaption() {
    pCap.Refresh();
}

void TRPano::PaintCaption() {
    HDC hdc = pCap.hDC();
    const double tpp = TwipsPerPixel();
    const float width = pCap.ScaleWidth(), height = pCap.ScaleHeight();
    if (!m_sCaption.empty()) {
        // NOTE: the text's rectangle reaches the bar's size in twips, as the bar cuts it anyway.
        RECT text{3, 1, int32_t(width * tpp), int32_t(height * tpp)};
        host::FontScope font(hdc, *pCap.Font());
        const COLORREF oldColor = SetTextColor(hdc, host::ToRgb(pCap.ForeColor()));
        const int oldMode = SetBkMode(hdc, TRANSPARENT);
        const std::string ansi = core::WideToAnsi(m_sCaption);
        DrawTextA(hdc, ansi.c_str(), int(ansi.size()), &text, DT_VCENTER);
        SetBkMode(hdc, oldMode);
        SetTextColor(hdc, oldColor);
    }
    // The bar is scaled in pixels and CloseButtonRect wants twips, hence the factor. The mouse
    // handlers test against the rectangle stored here, so it must follow each change of the bar's
    // size.
    m_closeButton = panel::CloseButtonRect(width * tpp, height * tpp, user::TwipsPerPixel());
    // A copy, because DrawFrameControl takes a writable rectangle and the hit area must stay as
    // computed.
    RECT button = m_closeButton;
    DrawFrameControl(hdc, &button, DFC_CAPTION, DFCS_CAPTIONCLOSE);
}

void TRPano::CaptionMouseMove(int16_t button, float x, float y) {
    pCap.SetToolTipText(panel::InsideClose(m_closeButton, int32_t(x), int32_t(y)) ? u"Close " : u"");
    // The colour doubles as the hover flag: the first move over the bar recolours it and starts
    // the watch, later moves skip this.
    if (pCap.BackColor() != kActiveCaption) {
        pCap.SetBackColor(kActiveCaption);
        DrawCaption();
        WatchHover(u"color");
    }
    // StateTransient marks a gesture being finished, during which event handlers may let further
    // mouse moves in; those must not start a new drag.
    if ((button & 1) && m_bMoveable && m_eState != panel::StateTransient) {
        StartBand();
        m_eState = panel::StateDragging;
        // The capture passes from the bar to the back area, so the remaining moves and the button
        // release reach BackMouseMove and BackMouseUp.
        ReleaseCapture();
        SetCapture(pBack.hWnd());
    }
}

void TRPano::CaptionMouseDown(float x, float y) {
    // A press on the close button does nothing yet; the release decides in CaptionMouseUp.
    if (!panel::InsideClose(m_closeButton, int32_t(x), int32_t(y)) && m_tool) m_tool->Zorder();
}

void TRPano::CaptionMouseUp(float x, float y) {
    // Moving off the button before letting go therefore leaves the panel open.
    if (!panel::InsideClose(m_closeButton, int32_t(x), int32_t(y))) return;
    if (AskToHide()) return;
    StopTimer();
    Hide();
}

void TRPano::BackMouseDown(int16_t button) {
    if (m_tool) m_tool->Zorder();
    // The zone was found by the last BackMouseMove without the left button; 0 means the inside,
    // where no sizing starts.
    if ((button & 1) && !m_bAutoSize && m_iHitZone > 0) {
        StartBand();
        m_eState = panel::StateSizing;
    }
}

void TRPano::BackMouseMove(int16_t button, float x, float y) {
    // With AutoSize on there are no sizing zones, but a drag begun on the caption bar must still
    // be followed.
    if (m_bAutoSize && m_eState != panel::StateDragging) return;
    if (m_eState == panel::StateDragging || m_eState == panel::StateSizing) {
        POINT cursor{};
        GetCursorPos(&cursor);
        // Erases the band at its old place. It must come before the edges change, or the old frame
        // would stay on the screen.
        DrawBand();
        if (m_eState == panel::StateDragging) {
            // Both are saved first because Width and Height are computed from the edges, and
            // moving Left or Top alone would change them.
            const int32_t width = m_band.Width(), height = m_band.Height();
            m_band.Left = cursor.x - m_dragOffset.x;
            m_band.Top = cursor.y - m_dragOffset.y;
            m_band.SetWidth(width);
            m_band.SetHeight(height);
        } else {
            // An edge may be pulled past its opposite here; FinishGesture puts the edges in order.
            const RECT sized =
                panel::SizeBand({m_band.Left, m_band.Top, m_band.Right, m_band.Bottom}, m_iHitZone, cursor);
            m_band.Left = sized.Left, m_band.Top = sized.Top, m_band.Right = sized.Right,
            m_band.Bottom = sized.Bottom;
        }
        DrawBand();
        return;
    }
    // With the left button held the zone stays as it was when the button went down.
    if (button & 1) return;
    m_iHitZone = panel::SizingZoneAt(x, y, pBack.ScaleWidth(), pBack.ScaleHeight());
    pBack.SetMousePointer(panel::ZonePointer(m_iHitZone));
    if (m_iHitZone != 0) WatchHover(u"size");
}

void TRPano::BackMouseUp(int16_t button) {
    if (!(button & 1) || (m_eState != panel::StateDragging && m_eState != panel::StateSizing)) return;
    FinishGesture();
}

// The band starts as pBack's screen rectangle, through client twips and back.
void TRPano::StartBand() {
    POINT cursor{};
    GetCursorPos(&cursor);
    m_band.SetParenthWnd(pBack.hWnd());
    m_band.ScreenToTwips();
    m_band.TwipsToScreen();
    // Where the band was grabbed: cursor 500 over a left edge of 480 gives 20, so a cursor at 530
    // later puts the edge at 510.
    m_dragOffset = {cursor.x - m_band.Left, cursor.y - m_band.Top};
    DrawBand();
}

void TRPano::DrawBand() const {
    InvertFrameOnScreen({m_band.Left, m_band.Top, m_band.Right, m_band.Bottom});
}

void TRPano::FinishGesture() {
    const bool dragged = m_eState == panel::StateDragging;
    // Set before the first event is raised, so that mouse moves arriving during the steps below
    // neither move the band nor start another one.
    m_eState = panel::StateTransient;
    // Erases the last frame while the edges still match what was drawn.
    DrawBand();
    if (dragged) DrawCaption();
    const RECT band = panel::NormalizeBand({m_band.Left, m_band.Top, m_band.Right, m_band.Bottom});
    m_band.Left = band.Left, m_band.Top = band.Top, m_band.Right = band.Right, m_band.Bottom = band.Bottom;
    if (dragged) {
        m_events.Raise<&__TRPano::BeforeMove>();
        if (m_hAnchor && m_bAutoPosition) {
            RECT anchor{};
            GetWindowRect(m_hAnchor, &anchor);
            // The band's left and top lie one pixel inside the window, as ScreenToTwips leaves
            // them. A window at 100 has band edge 101; with the anchor at 80 the distance is 101 -
            // 80 - 1 = 20.
            m_distance = {m_band.Left - anchor.Left - 1, m_band.Top - anchor.Bottom - 1};
        }
    } else {
        m_events.Raise<&__TRPano::BeforeResize>();
    }
    // Makes up for the same inset: a window 200 wide gives a band of 199, and the added pixel
    // restores 200 before SetCtrlToRect uses the size.
    m_band.SetWidth(m_band.Width() + 1);
    m_band.SetHeight(m_band.Height() + 1);
    ReleaseCapture();
    m_band.SetCtrlToRect();
    LayOutChrome();
    if (dragged) {
        m_events.Raise<&__TRPano::AfterMove>();
    } else if (m_client.hWnd) {
        const panel::Chrome chrome = ChromeNow();
        // The band now has the back area's full size, so removing the chrome gives the client's.
        const SIZE client = panel::ClientSizeFor(chrome, {m_band.Width(), m_band.Height()});
        MoveWindow(m_client.hWnd, chrome.x0, chrome.y0, client.cx, client.cy, TRUE);
        pCap.Cls();
        DrawCaption();
        RECT panelRect{};
        // The event reports the rectangle the window really took, in screen pixels. The values are
        // passed as local variables, and changes a handler makes to them are not used.
        GetWindowRect(pBack.hWnd(), &panelRect);
        int32_t left = panelRect.Left, top = panelRect.Top;
        int32_t width = panelRect.Right - panelRect.Left, height = panelRect.Bottom - panelRect.Top;
        m_events.Raise<&__TRPano::AfterResize>(left, top, width, height);
    }
    // Released last, after the closing events, so new gestures are held off until the layout is
    // complete.
    m_eState = panel::StateNothing;
}

// Polls the cursor to notice when it has left the caption bar or the back area, and undoes the
// hover colour or the sizing pointer. The timer's tag names the latest watch, and the timer is
// released when that watch is over.
void TRPano::HoverTick() {
    POINT cursor{};
    GetCursorPos(&cursor);
    const HWND under = WindowFromPoint(cursor);
    const std::u16string tag =
        ole::CallMember(m_tm.Get(), hook::tTimerIds::kTag.id, DISPATCH_PROPERTYGET).ToString();
    bool done = false;
    if (pCap.BackColor() == kActiveCaption && under != pCap.hWnd()) {
        pCap.SetBackColor(kInactiveCaption);
        DrawCaption();
        done = tag == u"color";
    }
    // A gesture in progress needs its zone and pointer even when the cursor is outside, so the
    // timer keeps running.
    if (m_eState == panel::StateDragging || m_eState == panel::StateSizing) return;
    if (under != pBack.hWnd()) {
        m_iHitZone = 0;
        pBack.SetMousePointer(0);
        done = done || tag == u"size";
    }
    if (done) ReleaseTimer();
}

void TRPano::WatchHover(const char16_t* tag) {
    // The timer is created at the first hover and reused until ReleaseTimer drops it.
    if (!m_tm) {
        m_tm = ole::CreateObject(hook::kProgIdTimer);
        m_tmSink = ole::MakeRef<hook::TimerTickSink>([this] { HoverTick(); });
        m_tmCookie = m_tm->Events()->Connect(ole::Ref<ole::Dispatch>(m_tmSink));
    }
    // An interval of 0 means stopped. A running timer is left alone, as mouse moves over the
    // border call this again and again.
    if (ole::CallMember(m_tm.Get(), hook::tTimerIds::kInterval.id, DISPATCH_PROPERTYGET).ToInt32() == 0)
        ole::CallMember(m_tm.Get(), hook::tTimerIds::kInterval.id, DISPATCH_PROPERTYPUT,
                        {ole::Variant(int32_t(10))});
    ole::CallMember(m_tm.Get(), hook::tTimerIds::kTag.id, DISPATCH_PROPERTYPUT,
                    {ole::Variant(std::u16string(tag))});
}

void TRPano::StopTimer() {
    // The timer object and its connection stay, so WatchHover can start it again by setting the
    // interval.
    if (m_tm)
        ole::CallMember(m_tm.Get(), hook::tTimerIds::kInterval.id, DISPATCH_PROPERTYPUT,
                        {ole::Variant(int32_t(0))});
}

void TRPano::ReleaseTimer() {
    // Repeated calls are harmless, as from Terminate and then the destructor.
    if (!m_tm) return;
    ole::CallMember(m_tm.Get(), hook::tTimerIds::kTag.id, DISPATCH_PROPERTYPUT,
                    {ole::Variant(std::u16string())});
    StopTimer();
    // Disconnecting needs both the timer and the cookie, so it precedes clearing them. Detach
    // follows because the sink's callback refers to this panel.
    m_tm->Events()->Disconnect(m_tmCookie);
    m_tmSink->Detach();
    m_tm = nullptr;
    m_tmSink = nullptr;
    m_tmCookie = 0;
}
