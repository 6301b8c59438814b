/*
 * Moves a child control's window out to the desktop beside an owner form, and answers the owner's
 * messages that the hook object delivers to WindowProc. Create comes first and records the object
 * and its home parent; Show then records the owner and the floating window and starts listening;
 * Destroy stops listening and clears both. The owner handle links these steps, because each
 * subscription is made and cancelled with it. The mouse-hide flag decides whether an owner message
 * asks the sink to hide the window or makes the window follow the owner.
 */
#include "panel/cDropDownToolWindow.h"

#include "hook/HookTypes.h"
#include "hook/MessageNames.h"
#include "panel/PanelRules.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/ole/Errors.h"
#include "platform/user/User.h"

namespace panel {

namespace {

int32_t TwipsPerPixel() {
    return user::TwipsPerPixel();
}

// A twips size in whole pixels, both operands rounded first.
int32_t ToPixels(float twips) {
    // The integer division drops the remainder: at 15 twips per pixel, 1000 twips give 66 pixels,
    // not 67.
    return core::RoundToInt32(twips) / TwipsPerPixel();
}

} // namespace

cDropDownToolWindow::~cDropDownToolWindow() {
    // NOTE: the count is 0 by now; the references Destroy hands to the hook must not bring
    // it back to 0 and free this object a second time.
    AddRef();
    try {
        // Cleared before Destroy, which would otherwise raise AfterHide into the sink from an
        // object that is being destroyed.
        m_sink = nullptr;
        Destroy();
    } catch (...) {
        // An exception that left a destructor would end the program, so it is reported here
        // instead.
        ole::ReportCurrentException();
    }
}

const ole::MemberTable& cDropDownToolWindow::Members() const {
    static const ole::MemberTable table = ClientTable(u"TarnRgn");
    return table;
}

hook::EMsgResponse cDropDownToolWindow::GetMsgResponse() const {
    // Without a hook object there is no current message to ask about.
    if (!m_scls) return hook::emrPostProcess;
    const int32_t current =
        ole::CallMember(m_scls.Get(), hook::tSclsIds::kCurrentMessage.id, DISPATCH_PROPERTYGET).ToInt32();
    return current == int32_t(WM_MOVE) ? hook::emrPreprocess : hook::emrPostProcess;
}

// The assigned value is ignored, because GetMsgResponse derives its answer from the current
// message each time.
void cDropDownToolWindow::PutMsgResponse(hook::EMsgResponse) {}

ole::Variant cDropDownToolWindow::WindowProc(int32_t, int32_t imsg, int32_t, int32_t lParam) {
    // The handler of an event may destroy this object's last outside reference.
    ole::Ref<cDropDownToolWindow> keepAlive(this);
    const UINT msg = UINT(imsg);
    // This mode returns before the code below, so here a WM_MOVE raises BeforeHide and no
    // PositionRequest.
    if (m_bMouseHide) {
        if ((msg == WM_MOVE || msg == WM_MOUSEACTIVATE || msg == WM_NCACTIVATE || msg == WM_LBUTTONDOWN) &&
            isVisible() && m_sink)
            m_sink->BeforeHide();
        return {};
    }
    // For WM_SIZE, lParam packs the new client width and height. A minimised owner reports 0 for
    // both, which hides the window; any other size shows it again.
    if (msg == WM_MOVE)
        GetPosition();
    else if (msg == WM_SETCURSOR)
        SetWindowPos(m_hDropDown, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    else if (msg == WM_SIZE)
        ShowWindow(m_hDropDown, lParam != 0 ? SW_SHOW : SW_HIDE);
    return {};
}

void cDropDownToolWindow::Resize(int32_t lNewWidth, int32_t lNewHeight) {
    RECT window{};
    GetWindowRect(m_hDropDown, &window);
    RECT work{};
    // If the work area can't be read, the whole primary screen is the limit.
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
        work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const SIZE size = FitInWorkArea(window, {lNewWidth, lNewHeight}, work);
    MoveWindow(m_hDropDown, window.Left, window.Top, size.cx, size.cy, TRUE);
}

void cDropDownToolWindow::MouseHide(bool mHide) {
    m_bMouseHide = mHide;
    // Before Show there is no owner to listen to, so only the flag is kept. Show does not
    // subscribe to the clicks itself, so this has to be called after it for them to arrive.
    if (!m_hOwner) return;
    ListenToClicks(mHide ? hook::tSclsIds::kStartListen.id : hook::tSclsIds::kStopListen.id);
}

bool cDropDownToolWindow::isVisible() const {
    return m_object && m_object->Visible();
}

HWND cDropDownToolWindow::hwnd() const {
    return m_object ? m_object->hWnd() : 0;
}

void cDropDownToolWindow::Create(host::PictureBox* picThis, HWND p_hWnd) {
    // Runs before the null check, so a failed Create also leaves the earlier object detached.
    if (m_object) Destroy();
    if (!picThis) core::Raise(core::kErrObjectNotSet, u"TarnRgn.Create", u"Invalid object passed to Create");
    m_object = picThis;
    m_hHome = p_hWnd;
    m_object->SetBorderStyle(0);
    m_object->SetVisible(false);
}

void cDropDownToolWindow::Show(HWND p_hWnd, int32_t x, int32_t y, bool bScreen) {
    const HWND dropDown = hwnd();
    LONG exStyle = GetWindowLongA(dropDown, GWL_EXSTYLE);
    // The tool window style keeps the floating window off the taskbar, where WS_EX_APPWINDOW would
    // force it to appear.
    exStyle = (exStyle & ~LONG(WS_EX_APPWINDOW)) | LONG(WS_EX_TOOLWINDOW);
    SetWindowLongA(dropDown, GWL_EXSTYLE, exStyle);
    POINT at{x, y};
    if (!bScreen) {
        at = {x / TwipsPerPixel(), y / TwipsPerPixel()};
        ClientToScreen(p_hWnd, &at);
    }
    // As a child the window would be clipped to its parent; under the desktop it can reach past
    // the form.
    SetParent(dropDown, 0);
    const int32_t width = m_object ? ToPixels(m_object->Width()) : 0;
    const int32_t height = m_object ? ToPixels(m_object->Height()) : 0;
    SetWindowPos(dropDown, p_hWnd, at.x, at.y, width, height, SWP_SHOWWINDOW);
    // For a top-level window this slot holds the owner, not the parent, so it is set after
    // SetParent.
    SetWindowWord(dropDown, GWL_HWNDPARENT, LONG_PTR(p_hWnd));
    SetWindowPos(dropDown, p_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Both handles are stored before ListenToOwner, since Listen passes m_hOwner to the hook.
    m_hOwner = p_hWnd;
    m_hDropDown = dropDown;
    ListenToOwner(hook::tSclsIds::kStartListen.id);
}

void cDropDownToolWindow::Destroy() {
    if (!m_object) return;
    // Stops whatever the current mode is, and while m_hOwner still names the window the
    // subscriptions were made for.
    if (m_hOwner) ListenToClicks(hook::tSclsIds::kStopListen.id);
    if (m_hDropDown) {
        ListenToOwner(hook::tSclsIds::kStopListen.id);
        m_object->SetVisible(false);
    }
    SetParent(m_object->hWnd(), m_hHome);
    // The fields are cleared before AfterHide goes out, so its handler finds nothing attached and
    // a nested Destroy returns at once.
    m_object = nullptr;
    m_hOwner = 0;
    m_hDropDown = 0;
    if (m_sink) m_sink->AfterHide();
}

std::u16string cDropDownToolWindow::GetDedugInfo(int32_t msg) const {
    return msg == int32_t(WM_NCHITTEST) ? u"WM_NCHITTEST " : hook::MessageName(msg);
}

void cDropDownToolWindow::Zorder() {
    if (m_object) m_object->ZOrder(0);
}

void cDropDownToolWindow::GetPosition() {
    int32_t x = 0, y = 0;
    // The values the sink leaves in x and y are dropped; the event only prompts it, and nothing
    // here moves the window.
    if (m_sink) m_sink->PositionRequest(x, y);
}

void cDropDownToolWindow::ListenToOwner(DISPID method) {
    Listen(method, WM_MOVE);
    Listen(method, WM_SETCURSOR);
    Listen(method, WM_SIZE);
}

void cDropDownToolWindow::ListenToClicks(DISPID method) {
    Listen(method, WM_MOUSEACTIVATE);
    Listen(method, WM_LBUTTONDOWN);
    Listen(method, WM_NCACTIVATE);
}

// One path serves start and stop, so both pass the same client, window and message. The hook
// object is made on the first call of either kind.
void cDropDownToolWindow::Listen(DISPID method, UINT msg) {
    if (!m_scls) m_scls = ole::CreateObject(hook::kProgIdScls);
    ole::CallMember(m_scls.Get(), method, DISPATCH_METHOD,
                    {ole::Variant(ole::Ref<ole::Dispatch>(this)), ole::Variant(int32_t(m_hOwner)),
                     ole::Variant(int32_t(msg))});
}

} // namespace panel
