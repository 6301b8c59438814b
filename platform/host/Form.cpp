/*
 * Runs a top-level window through its life: Load makes the window, menu bar and controls, Show
 * places it and raises the first Resize, and Unload asks two handlers before TearDown undoes it
 * all. Values set before the window exists are kept in members and used when it is made. The list
 * of loaded forms decides when the message loop ends, and m_loaded keeps message handlers from
 * raising form events outside the loaded time. Tab moves through one flat order built from the
 * nested containers.
 */
#include "platform/host/Form.h"

#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/ControlSite.h"
#include "platform/host/InputArgs.h"
#include "platform/host/LeakReport.h"
#include "platform/host/StyledControl.h"
#include "platform/host/Units.h"

#include <algorithm>

namespace host {

namespace {

constexpr const char* kFormClass = "TarnFormDC";

// The list holds bare pointers: Load adds a form and TearDown, which the destructor also calls,
// removes it. As a function-local static it is built on first use.
std::vector<Form*>& Loaded() {
    static std::vector<Form*> forms;
    return forms;
}

// Every control of a container and of the containers inside it, in tab order (a
// container's controls right after it).
void CollectTabOrder(const Container& container, std::vector<Control*>& out) {
    std::vector<Control*> here;
    for (const auto& control : container.Controls())
        here.push_back(control.get());
    // Stable, so controls with equal TabIndex keep their order in the container: A, B, C with 1,
    // 0, 0 come out as B, C, A.
    std::stable_sort(here.begin(), here.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (Control* control : here) {
        out.push_back(control);
        // A TabIndex ranks a control only among its siblings: one with 9 inside a container with 0
        // still comes before that container's sibling with 1.
        if (auto* inner = dynamic_cast<const Container*>(control)) CollectTabOrder(*inner, out);
    }
}

bool TakesTabFocus(const Control& control) {
    return control.CanFocus() && control.TabStop && control.IsVisibleInTree() && control.IsEnabledInTree();
}

// The control with that window among a container's controls and those inside them.
Control* FindByWindow(const Container& container, HWND hwnd) {
    for (const auto& control : container.Controls()) {
        // Controls drawn on their container report 0 as their window, so callers must not search
        // for 0; it would match the first of those.
        if (control->hWnd() == hwnd) return control.get();
        if (auto* inner = dynamic_cast<const Container*>(control.get()))
            if (Control* found = FindByWindow(*inner, hwnd)) return found;
    }
    return nullptr;
}

void CollectSites(const Container& container, std::vector<ControlSite*>& out) {
    for (const auto& control : container.Controls()) {
        if (auto* site = dynamic_cast<ControlSite*>(control.get())) out.push_back(site);
        if (auto* inner = dynamic_cast<const Container*>(control.get())) CollectSites(*inner, out);
    }
}

} // namespace

Form::Form(std::u16string name)
    : m_name(std::move(name)), m_caption(m_name),
      m_font(ole::MakeRef<StdFont>()), m_rect{0, 0, TwipsToPixels(4800), TwipsToPixels(3600)} {
    m_menuBar.SetChangeHandler([this] { RebuildMenuBar(); });
    ReportLiveObjectsAtExit();
}

Form::~Form() {
    // Goes straight to TearDown, so a form destroyed while loaded is not asked by QueryUnload or
    // Unload. The menu's handler is dropped afterwards because it captures this.
    TearDown();
    m_menuBar.SetChangeHandler(nullptr);
}

const std::vector<Form*>& Form::LoadedForms() {
    return Loaded();
}

DWORD Form::Style() const {
    // Keeps the form's own erasing and painting off the areas of its child windows.
    DWORD style = WS_CLIPCHILDREN;
    switch (m_borderStyle) {
    case FormBorder::None:
        style |= WS_POPUP;
        break;
    case FormBorder::FixedSingle:
        style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        break;
    case FormBorder::Sizable:
        style |= WS_OVERLAPPEDWINDOW;
        break;
    case FormBorder::FixedDouble:
        style |= WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
        break;
    case FormBorder::FixedToolWindow:
        style |= WS_CAPTION | WS_SYSMENU;
        break;
    case FormBorder::SizableToolWindow:
        style |= WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
        break;
    }
    return style;
}

DWORD Form::ExStyle() const {
    bool tool =
        m_borderStyle == FormBorder::FixedToolWindow || m_borderStyle == FormBorder::SizableToolWindow;
    DWORD ex = tool ? WS_EX_TOOLWINDOW : WS_EX_WINDOWEDGE;
    if (m_borderStyle == FormBorder::FixedDouble) ex |= WS_EX_DLGMODALFRAME;
    if (m_showInTaskbar && !tool) ex |= WS_EX_APPWINDOW;
    return ex;
}

void Form::SetCaption(std::u16string caption) {
    m_caption = std::move(caption);
    if (Hwnd()) SetWindowTextA(Hwnd(), core::WideToAnsi(m_caption).c_str());
}

void Form::SetBorderStyle(FormBorder style) {
    if (style < FormBorder::None || style > FormBorder::SizableToolWindow)
        core::Raise(core::kErrInvalidPropertyValue);
    m_borderStyle = style;
    if (!Hwnd()) return;
    // The visible flag is part of the style word, so it is carried over from the live window;
    // Style() does not include it.
    SetWindowLongA(Hwnd(), GWL_STYLE, LONG((GetWindowLongA(Hwnd(), GWL_STYLE) & WS_VISIBLE) | Style()));
    SetWindowLongA(Hwnd(), GWL_EXSTYLE, LONG(ExStyle()));
    // The system keeps using the old frame until SWP_FRAMECHANGED makes it work the frame out
    // again. The zeros for position and size are ignored because of the other flags.
    SetWindowPos(Hwnd(), 0, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetShowInTaskbar(bool show) {
    m_showInTaskbar = show;
    if (Hwnd()) SetWindowLongA(Hwnd(), GWL_EXSTYLE, LONG(ExStyle()));
}

FormState Form::WindowState() const {
    // The user can minimise or maximise the window from its title bar, so the live window is
    // asked; the stored value answers only before there is one.
    if (!Hwnd()) return m_windowState;
    return IsIconic(Hwnd())   ? FormState::Minimised
           : IsZoomed(Hwnd()) ? FormState::Maximised
                              : FormState::Normal;
}

void Form::SetWindowState(FormState state) {
    if (state < FormState::Normal || state > FormState::Maximised)
        core::Raise(core::kErrInvalidPropertyValue);
    m_windowState = state;
    // A hidden form only stores the state, since ShowWindow would make it appear; Show applies it
    // later.
    if (Hwnd() && IsWindowVisible(Hwnd()))
        ShowWindow(Hwnd(), state == FormState::Maximised   ? SW_SHOWMAXIMIZED
                           : state == FormState::Minimised ? SW_MINIMIZE
                                                           : SW_RESTORE);
}

void Form::SetBackColor(OLE_COLOR color) {
    m_backColor = color;
    if (Hwnd()) InvalidateRect(Hwnd(), nullptr, TRUE);
}

float Form::Left() const {
    RECT r = m_rect;
    if (Hwnd()) GetWindowRect(Hwnd(), &r);
    return PixelsToTwips(r.Left);
}

float Form::Top() const {
    RECT r = m_rect;
    if (Hwnd()) GetWindowRect(Hwnd(), &r);
    return PixelsToTwips(r.Top);
}

float Form::Width() const {
    RECT r = m_rect;
    if (Hwnd()) GetWindowRect(Hwnd(), &r);
    return PixelsToTwips(r.Right - r.Left);
}

float Form::Height() const {
    RECT r = m_rect;
    if (Hwnd()) GetWindowRect(Hwnd(), &r);
    return PixelsToTwips(r.Bottom - r.Top);
}

void Form::Move(float left, std::optional<float> top, std::optional<float> width,
                std::optional<float> height) {
    // Both sizes are checked before anything changes, so a refused call leaves the form where it
    // was.
    if ((width && *width < 0) || (height && *height < 0)) core::Raise(core::kErrInvalidPropertyValue);
    RECT r = m_rect;
    if (Hwnd()) GetWindowRect(Hwnd(), &r);
    int32_t x = TwipsToPixels(left);
    int32_t y = top ? TwipsToPixels(*top) : r.Top;
    int32_t w = width ? TwipsToPixels(*width) : r.Right - r.Left;
    int32_t h = height ? TwipsToPixels(*height) : r.Bottom - r.Top;
    // The rectangle holds edges, not sizes: x 100 and w 200 give a right edge of 300. Values not
    // given were taken from the live window, which the user may have moved.
    m_rect = {x, y, x + w, y + h};
    if (Hwnd()) MoveWindow(Hwnd(), x, y, w, h, TRUE);
}

float Form::ScaleWidth() const {
    RECT client{};
    if (Hwnd()) {
        GetClientRect(Hwnd(), &client);
        return PixelsToTwips(client.Right);
    }
    // An empty client area grown to its window leaves just the frame: -8 to 8 is 16 pixels, so a
    // form 320 wide has 304 inside. A form smaller than its frame gives 0, not a negative width.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, Style(), !m_menuBar.Items().empty(), ExStyle());
    return PixelsToTwips(std::max(0, (m_rect.Right - m_rect.Left) - (frame.Right - frame.Left)));
}

float Form::ScaleHeight() const {
    RECT client{};
    if (Hwnd()) {
        GetClientRect(Hwnd(), &client);
        return PixelsToTwips(client.Bottom);
    }
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, Style(), !m_menuBar.Items().empty(), ExStyle());
    return PixelsToTwips(std::max(0, (m_rect.Bottom - m_rect.Top) - (frame.Bottom - frame.Top)));
}

void Form::LoadSettings(std::string_view text) {
    m_settings = ReadSettingsText(text);
}

const PropertyBag* Form::SavedSettingsOf(std::u16string_view controlName) const {
    // The name must match exactly, case included, and the first match wins. The pointer leads into
    // m_settings, so it must not be kept across LoadSettings or SaveSettings, which replace the
    // list.
    for (const BagSection& section : m_settings)
        if (section.name == controlName) return &section.bag;
    return nullptr;
}

std::string Form::SaveSettings() {
    std::vector<ControlSite*> sites;
    CollectSites(*this, sites);
    std::vector<BagSection> sections;
    for (ControlSite* site : sites)
        sections.push_back({site->SettingsName(), site->SaveProperties()});
    // Kept as well as returned, so a control started again later begins with the values just
    // saved.
    m_settings = sections;
    return WriteSettingsText(sections);
}

void Form::RebuildMenuBar() {
    if (!Hwnd()) return;
    HMENU old = m_hmenu;
    m_hmenu = m_menuBar.Items().empty() ? 0 : m_menuBar.BuildBar();
    // The new bar, or none, is attached before the old one is destroyed, so the window never holds
    // a dead menu handle.
    SetMenu(Hwnd(), m_hmenu);
    if (old) DestroyMenu(old);
}

void Form::Load() {
    if (m_loaded) return;
    if (!CreateHandle(kFormClass, ExStyle(), Style(), m_rect, 0, core::WideToAnsi(m_caption)))
        core::Raise(core::kErrInvalidCall, u"host", u"The form's window could not be made");
    // Set after the window is made, so messages sent during creation raise no form events, and
    // before OnLoad, so a Show or Load called from that handler does not load again. OnLoad comes
    // last and finds the controls realized.
    m_loaded = true;
    Loaded().push_back(this);
    RebuildMenuBar();
    RealizeControls();
    OnLoad();
}

void Form::PlaceAtStart(Form* owner) {
    RECT r;
    GetWindowRect(Hwnd(), &r);
    int32_t w = r.Right - r.Left, h = r.Bottom - r.Top;
    // The screen is the default area, so CentreOwner without an owner window centres there.
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (m_startUpPosition == StartPosition::CentreOwner && owner && owner->Hwnd())
        GetWindowRect(owner->Hwnd(), &area);
    if (m_startUpPosition == StartPosition::CentreOwner || m_startUpPosition == StartPosition::CentreScreen) {
        // An owner from 100 to 500 and a form 200 wide give 100 + (400 - 200) / 2 = 200. A form
        // larger than the area can come out negative and is held at 0 below.
        int32_t x = area.Left + (area.Right - area.Left - w) / 2;
        int32_t y = area.Top + (area.Bottom - area.Top - h) / 2;
        MoveWindow(Hwnd(), std::max(0, x), std::max(0, y), w, h, FALSE);
    } else if (m_startUpPosition == StartPosition::Cascade) {
        // The count already includes this form: the first loaded goes to 22, the second to 44, and
        // the eighth wraps round to 0.
        MoveWindow(Hwnd(), 22 * int32_t(Loaded().size() % 8), 22 * int32_t(Loaded().size() % 8), w, h, FALSE);
    }
}

void Form::Show(Modality modal, Form* owner) {
    if (!m_loaded) Load();
    if (!Hwnd()) return; // the Load handler unloaded the form
    if (owner && owner->Hwnd()) SetWindowLongPtrA(Hwnd(), GWL_HWNDPARENT, LONG_PTR(owner->Hwnd()));
    bool first = !m_shownOnce;
    if (first) {
        // Set before any Resize handler runs, so a Show called from there does not place the form
        // again or repeat the first Resize.
        m_shownOnce = true;
        PlaceAtStart(owner);
    }
    // Resize comes before the form shows and its first control gets the focus; a
    // maximised form has its Resize from the size it shows with.
    bool sizedByShowing = m_windowState != FormState::Normal;
    if (first && !sizedByShowing) OnResize();
    // Cleared so that afterwards it tells whether ShowWindow itself brought a WM_SIZE. If it did,
    // Resize has been raised already, and the call below is skipped.
    m_resized = false;
    if (!Hwnd()) return; // the Resize handler unloaded the form
    ShowWindow(Hwnd(), m_windowState == FormState::Maximised   ? SW_SHOWMAXIMIZED
                       : m_windowState == FormState::Minimised ? SW_SHOWMINIMIZED
                                                               : SW_SHOWNORMAL);
    if (first && sizedByShowing && !m_resized && Hwnd()) OnResize();
    if (modal != Modality::Modal) return;
    // The handle is copied because handlers run inside the loop and may destroy the owner; after
    // it only the handle is used, and tested first.
    HWND ownerHwnd = owner ? owner->Hwnd() : 0;
    if (ownerHwnd) EnableWindow(ownerHwnd, FALSE);
    MSG msg;
    // The loop ends when the form is hidden or loses its window, so Hide from a button handler is
    // enough to return to the caller. GetMessageA also ends it with 0 on WM_QUIT or -1 on failure.
    while (Hwnd() && IsWindowVisible(Hwnd()) && GetMessageA(&msg, 0, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (ownerHwnd && IsWindow(ownerHwnd)) EnableWindow(ownerHwnd, TRUE);
}

void Form::Hide() {
    if (Hwnd()) ShowWindow(Hwnd(), SW_HIDE);
}

bool Form::Visible() const {
    return Hwnd() && IsWindowVisible(Hwnd());
}

void Form::Refresh() {
    if (Hwnd())
        RedrawWindow(Hwnd(), nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

bool Form::Unload() {
    return UnloadWith(UnloadReason::Program);
}

bool Form::UnloadWith(UnloadReason reason) {
    if (!m_loaded) return true;
    int16_t cancel = 0;
    // QueryUnload gets the reason and comes first; Unload is raised only if it did not cancel. A
    // nonzero cancel from either leaves the form loaded and its window untouched.
    OnQueryUnload(cancel, reason);
    if (cancel) return false;
    OnUnload(cancel);
    if (cancel) return false;
    TearDown();
    return true;
}

void Form::TearDown() {
    if (!m_loaded) return;
    // Cleared before anything else: hiding and destroying the window send messages, and
    // HandleDestroyed would otherwise start a second teardown.
    m_loaded = false;
    m_shownOnce = false;
    auto& loaded = Loaded();
    loaded.erase(std::remove(loaded.begin(), loaded.end(), this), loaded.end());
    if (Hwnd()) ShowWindow(Hwnd(), SW_HIDE);
    UnrealizeControls();
    // Detached first, because destroying a window also destroys the menu attached to it, and the
    // handle is destroyed by hand next.
    SetMenu(Hwnd(), 0);
    if (m_hmenu) DestroyMenu(m_hmenu);
    m_hmenu = 0;
    DestroyHandle();
}

void Form::HandleDestroyed() {
    // Reached with m_loaded still set when the window goes without TearDown having started; the
    // list entry, controls and menu are then cleared here.
    if (m_loaded) TearDown();
}

Control* Form::ActiveControl() const {
    HWND focus = GetFocus();
    return focus && focus != Hwnd() ? FindByWindow(*this, focus) : nullptr;
}

Control* Form::FirstInTabOrder() const {
    std::vector<Control*> order;
    CollectTabOrder(*this, order);
    auto first = std::find_if(order.begin(), order.end(), [](Control* c) { return TakesTabFocus(*c); });
    return first == order.end() ? nullptr : *first;
}

bool Form::RestoreFocus() {
    HWND focus = GetFocus();
    if (focus && IsChild(Hwnd(), focus)) return true;
    // The focus was remembered as a window handle and is looked up afresh, since that control may
    // have been removed meanwhile. TabStop is not asked for here: a control the user clicked into
    // gets the focus back even if Tab skips it.
    Control* last = m_lastFocus ? FindByWindow(*this, m_lastFocus) : nullptr;
    bool usable = last && last->CanFocus() && last->IsVisibleInTree() && last->IsEnabledInTree();
    Control* target = usable ? last : FirstInTabOrder();
    if (!target || !target->hWnd()) return false;
    ::SetFocus(target->hWnd());
    return true;
}

bool TakeFocusKey(Control* from, UINT msg, WPARAM wParam, int16_t shift) {
    if (!IsFocusKey(msg, wParam, shift)) return false;
    Form* form = from ? from->OwnerForm() : nullptr;
    // The focus moves on the key-down message only, but the result is true for the other messages
    // of the key too, so the caller treats them as used.
    if (form && msg == WM_KEYDOWN) form->MoveFocus(from, (shift & kShiftMask) != 0);
    return true;
}

void Form::MoveFocus(Control* from, bool backwards) {
    std::vector<Control*> order;
    CollectTabOrder(*this, order);
    if (order.empty()) return;
    auto at = std::find(order.begin(), order.end(), from);
    // A control inside a user control moves on from the user control's place.
    for (const Control* outer = from; at == order.end() && outer && outer->Parent();) {
        outer = outer->Parent()->AsControl();
        at = std::find(order.begin(), order.end(), outer);
    }
    size_t n = order.size();
    // An unknown start is set so that the first step lands on an end of the order: n - 1 leads
    // forward to 0, and 0 leads backwards to n - 1.
    size_t i = at == order.end() ? (backwards ? 0 : n - 1) : size_t(at - order.begin());
    for (size_t step = 1; step <= n; ++step) {
        // With n = 4 and i = 1, forward visits 2, 3, 0, 1 and backwards 0, 3, 2, 1. Adding n keeps
        // the unsigned sum from dropping below zero. The last step is the start itself, so a lone
        // usable control keeps the focus.
        Control* next = order[backwards ? (i + n - step % n) % n : (i + step) % n];
        if (!TakesTabFocus(*next)) continue;
        if (next != from && next->hWnd()) ::SetFocus(next->hWnd());
        return;
    }
}

LRESULT Form::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND:
        EraseWithColor(Hwnd(), HDC(wParam), ToRgb(m_backColor));
        return 1;
    case WM_PAINT:
        PaintClientArea();
        if (m_loaded) OnPaint();
        return 0;
    case WM_SIZE:
        m_resized = true;
        if (m_loaded) OnResize();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            m_lastFocus = focus && IsChild(Hwnd(), focus) ? focus : 0;
            if (m_loaded) OnDeactivate();
            break;
        }
        if (m_loaded) OnActivate();
        // A nonzero high word means the window is minimised, and then no focus is set. When a
        // control took the focus the message ends here, since the default handling would give it
        // to the form.
        if (!HIWORD(wParam) && RestoreFocus()) return 0;
        break;
    case WM_CLOSE:
        // The default handling of WM_CLOSE destroys the window, so the message ends here even when
        // a handler cancelled.
        UnloadWith(UnloadReason::CloseCommand);
        return 0;
    case WM_COMMAND:
        // Menu choices have both values 0; a control's notification carries its window in lParam,
        // and an accelerator has 1 in the high word.
        if (HIWORD(wParam) == 0 && lParam == 0) m_menuBar.RaiseCommand(LOWORD(wParam));
        return 0;
    case WM_SETCURSOR:
        if (SetClientCursor(Hwnd(), wParam, lParam, this, 0)) return TRUE;
        break;
    default:
        if (IsMouseMessage(msg) && RouteWindowlessMouse(msg, wParam, lParam)) return 0;
        break;
    }
    return HostWindow::HandleMessage(msg, wParam, lParam);
}

int RunMessageLoop() {
    MSG msg{};
    // The list is tested before waiting, because GetMessageA could block for good once the last
    // form has gone.
    while (!Form::LoadedForms().empty() && GetMessageA(&msg, 0, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // 0 when the last form was unloaded; if WM_QUIT ended the loop first, its exit code is
    // returned.
    return Form::LoadedForms().empty() ? 0 : int(msg.wParam);
}

} // namespace host
