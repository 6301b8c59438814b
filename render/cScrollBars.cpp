/*
 * Presents a window's scroll bars as values whose range, page and position are read from the
 * window at each use, through the flat or the ordinary API as one flag decides. Create binds the
 * window, prepares its frame and then starts listening. A scroll message reaches WindowProc,
 * becomes an action on the bar's current state and ends in SetValue and RaiseBarEvent, the path
 * that code setting a value takes too. An event goes out only when the position differs from the
 * last one recorded.
 */
#include "render/cScrollBars.h"

#include "hook/HookTypes.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/ole/Errors.h"
#include "platform/user/User.h"

#include <algorithm>
#include <cstdlib>

namespace rgn {

namespace {

constexpr UINT kReframe = SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;

// The per-bar fields are arrays of two: any other bar is error 9, as an index would be.
size_t Slot(int32_t bar) {
    if (bar != SB_HORZ && bar != SB_VERT) core::Raise(core::kErrSubscript);
    return size_t(bar);
}

// Sums of two 32-bit values are exact in a double; one outside 32 bits is error 6.
int32_t Narrow(int64_t value) {
    return core::RoundToInt32(double(value));
}

bool ShowsHorizontal(int32_t eOrientation) {
    return eOrientation == 0 || eOrientation == 2;
}

bool ShowsVertical(int32_t eOrientation) {
    return eOrientation == 1 || eOrientation == 2;
}

} // namespace

cScrollBars::~cScrollBars() {
    // NOTE: the count is 0 by now; the references Detach hands to the hook must not bring
    // it back to 0 and free this object a second time.
    AddRef();
    // An exception leaving a destructor would end the process, so a failed detach is reported
    // instead.
    try {
        Detach();
    } catch (...) {
        ole::ReportCurrentException();
    }
}

const ole::MemberTable& cScrollBars::Members() const {
    static const ole::MemberTable table = ClientTable(u"TarnRgn");
    return table;
}

hook::EMsgResponse cScrollBars::GetMsgResponse() const {
    return hook::emrPostProcess;
}

void cScrollBars::PutMsgResponse(hook::EMsgResponse) {}

ole::Variant cScrollBars::WindowProc(int32_t, int32_t imsg, int32_t wParam, int32_t) {
    if (imsg != int32_t(WM_HSCROLL) && imsg != int32_t(WM_VSCROLL)) return {};
    const int32_t bar = imsg == int32_t(WM_HSCROLL) ? SB_HORZ : SB_VERT;
    // The low word of wParam is the request. The thumb position in the high word has only 16 bits,
    // so State supplies the 32-bit nTrackPos instead.
    const std::optional<ScrollAction> action = ActionForRequest(wParam & 0xFFFF, State(bar));
    if (action) Apply(bar, *action);
    return {};
}

// The count is folded into one enlarged small change: -3 lines at a small change of 20 become a
// single line-up of 60.
void cScrollBars::StepLines(int32_t bar, int32_t lines) {
    if (lines == 0) return;
    BarState state = State(bar);
    // Far past either end is the end; the step need not fit 32 bits.
    state.smallChange = int32_t(std::min<int64_t>(int64_t(state.smallChange) * std::abs(int64_t(lines)), INT32_MAX));
    // The dereference relies on a line request always yielding an action.
    Apply(bar, *ActionForRequest(lines < 0 ? SB_LINEUP : SB_LINEDOWN, state));
}

BarState cScrollBars::State(int32_t bar) const {
    const SCROLLINFO si = GetInfo(bar, SIF_ALL);
    return {.value = si.nPos,
            .min = si.nMin,
            .max = Narrow(int64_t(si.nMax) - si.nPage),
            .smallChange = m_lSmallChange[Slot(bar)],
            .largeChange = int32_t(si.nPage),
            .trackPos = si.nTrackPos};
}

void cScrollBars::Apply(int32_t bar, const ScrollAction& action) {
    // SetValue raises Change and records the value itself, so the call below then finds nothing
    // new. That call matters when the position moved without SetValue, as when a shrinking range
    // pulled it in.
    if (action.newValue) SetValue(bar, *action.newValue);
    RaiseBarEvent(bar, action.bScroll);
}

void cScrollBars::Create(HWND hWnd) {
    // Must run while m_hWnd still names the old window, or listening would be stopped on the wrong
    // one.
    Detach();
    m_hWnd = hWnd;
    Initialise();
    AttachMessages();
}

void cScrollBars::Initialise() {
    // Re-parenting in place and a frame change lay the non-client area out anew, so the
    // bars start from the window's current frame before they are set up.
    SetParent(m_hWnd, GetParent(m_hWnd));
    // The flags make the call ignore the insert-after handle and the zeros; only the frame change
    // takes effect.
    SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, kReframe);
    // The platform's setting stands for the common-controls entry point being there.
    if (!user::FlatScrollBarsPresent()) {
        m_bNoFlatScrollBars = true;
        return;
    }
    InitializeFlatSB(m_hWnd);
    SetStyle(m_eStyle);
}

void cScrollBars::AttachMessages() {
    if (!m_hWnd) return;
    if (!m_scls) m_scls = ole::CreateObject(hook::kProgIdScls);
    Listen(hook::tSclsIds::kStartListen.id, WM_HSCROLL);
    Listen(hook::tSclsIds::kStartListen.id, WM_VSCROLL);
    // Set only after both calls return, so a failure in either leaves Attached false.
    m_bAttached = true;
}

// The window handle and the hook object are cleared last because the stop calls need both. With no
// window bound it only resets the fields, so repeated calls are harmless.
void cScrollBars::Detach() {
    if (m_hWnd) {
        if (!m_bNoFlatScrollBars) UninitializeFlatSB(m_hWnd);
        if (m_scls) {
            Listen(hook::tSclsIds::kStopListen.id, WM_HSCROLL);
            Listen(hook::tSclsIds::kStopListen.id, WM_VSCROLL);
        }
    }
    m_scls = nullptr;
    m_hWnd = 0;
    m_bAttached = false;
}

// Start and stop take the same three arguments: this object as a counted reference, the window and
// the message.
void cScrollBars::Listen(DISPID method, UINT msg) {
    ole::CallMember(m_scls.Get(), method, DISPATCH_METHOD,
                    {ole::Variant(ole::Ref<ole::Dispatch>(this)), ole::Variant(int32_t(m_hWnd)),
                     ole::Variant(int32_t(msg))});
}

void cScrollBars::SetOrientation(int32_t eOrientation) {
    m_eOrientation = eOrientation;
    ShowScrollBar(m_hWnd, SB_HORZ, ShowsHorizontal(eOrientation));
    ShowScrollBar(m_hWnd, SB_VERT, ShowsVertical(eOrientation));
}

void cScrollBars::SetStyle(ECGScrollBarStyles eStyle) {
    if (m_bNoFlatScrollBars) return;
    if (ShowsHorizontal(m_eOrientation)) FlatSB_SetScrollProp(m_hWnd, WSB_PROP_HSTYLE, eStyle, TRUE);
    if (ShowsVertical(m_eOrientation)) FlatSB_SetScrollProp(m_hWnd, WSB_PROP_VSTYLE, eStyle, TRUE);
    m_eStyle = eStyle;
}

bool cScrollBars::Visible(int32_t bar) const {
    return m_bVisible[Slot(bar)];
}

void cScrollBars::SetVisible(int32_t bar, bool bVisible) {
    // Slot raises its error for a bad bar before the window is touched.
    m_bVisible[Slot(bar)] = bVisible;
    if (m_bNoFlatScrollBars)
        ShowScrollBar(m_hWnd, bar, bVisible);
    else
        FlatSB_ShowScrollBar(m_hWnd, bar, bVisible);
}

int32_t cScrollBars::SmallChange(int32_t bar) const {
    return m_lSmallChange[Slot(bar)];
}

void cScrollBars::SetSmallChange(int32_t bar, int32_t lValue) {
    m_lSmallChange[Slot(bar)] = lValue;
}

int32_t cScrollBars::LargeChange(int32_t bar) const {
    return int32_t(GetInfo(bar, SIF_PAGE).nPage);
}

void cScrollBars::SetLargeChange(int32_t bar, int32_t lValue) {
    SCROLLINFO si = GetInfo(bar, SIF_ALL);
    // nMax moves by the change in page so that Max stays put: with nMax 350 and page 50, a new
    // page of 100 gives nMax 400, and Max is 300 both times. The 64-bit casts let a shrinking page
    // give a negative difference instead of wrapping.
    si.nMax = Narrow(int64_t(si.nMax) + (int64_t(lValue) - int64_t(si.nPage)));
    si.nPage = UINT(lValue);
    SetInfo(bar, si, SIF_RANGE | SIF_PAGE);
}

int32_t cScrollBars::Min(int32_t bar) const {
    return GetInfo(bar, SIF_RANGE).nMin;
}

void cScrollBars::SetMin(int32_t bar, int32_t lValue) {
    SCROLLINFO si;
    si.nMin = lValue;
    // SIF_RANGE writes both ends, so the present upper end is rebuilt from Max plus the page and
    // keeps its value.
    si.nMax = Narrow(int64_t(Max(bar)) + LargeChange(bar));
    SetInfo(bar, si, SIF_RANGE);
}

int32_t cScrollBars::Max(int32_t bar) const {
    const SCROLLINFO si = GetInfo(bar, SIF_RANGE | SIF_PAGE);
    return Narrow(int64_t(si.nMax) - si.nPage);
}

void cScrollBars::SetMax(int32_t bar, int32_t lValue) {
    SCROLLINFO si;
    si.nMin = Min(bar);
    // The window stores the maximum with the page added: a Max of 300 with a page of 100 is kept
    // as nMax 400.
    si.nMax = Narrow(int64_t(lValue) + LargeChange(bar));
    SetInfo(bar, si, SIF_RANGE);
}

int32_t cScrollBars::Value(int32_t bar) const {
    return GetInfo(bar, SIF_POS).nPos;
}

void cScrollBars::SetValue(int32_t bar, int32_t lValue) {
    if (lValue == Value(bar)) return;
    SCROLLINFO si;
    si.nPos = lValue;
    SetInfo(bar, si, SIF_POS);
    // The window may limit the position to its range, so the event is decided from the value read
    // back, not from lValue.
    RaiseBarEvent(bar, false);
}

void cScrollBars::RaiseBarEvent(int32_t bar, bool bScroll) {
    const size_t slot = Slot(bar);
    if (Value(bar) != m_lLastValue[slot] && m_sink) {
        if (bScroll)
            m_sink->Scroll(bar);
        else
            m_sink->Change(bar);
    }
    // Read again because the handler may have moved the bar. It is recorded without a sink too, so
    // a sink set later does not hear of earlier moves.
    m_lLastValue[slot] = Value(bar);
}

// Only the fields named in mask are filled in, so callers must read no others.
SCROLLINFO cScrollBars::GetInfo(int32_t bar, UINT mask) const {
    SCROLLINFO si;
    si.cbSize = sizeof(SCROLLINFO);
    si.fMask = mask;
    if (m_bNoFlatScrollBars)
        GetScrollInfo(m_hWnd, bar, &si);
    else
        FlatSB_GetScrollInfo(m_hWnd, bar, &si);
    return si;
}

// Only the fields named in mask are applied, which lets SetValue pass a structure with just nPos
// set.
void cScrollBars::SetInfo(int32_t bar, SCROLLINFO info, UINT mask) {
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = mask;
    if (m_bNoFlatScrollBars)
        SetScrollInfo(m_hWnd, bar, &info, TRUE);
    else
        FlatSB_SetScrollInfo(m_hWnd, bar, &info, TRUE);
}

} // namespace rgn
