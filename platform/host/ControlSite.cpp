/*
 * Ties a user control to its place on a form: position, visibility and enabled state set on the
 * site go on to the control's window once it has one, and late-bound callers get the extender in
 * front of the control. Realize starts the control with its saved settings and Unrealize stops it.
 * Names of changed properties gather in one list until a save empties it.
 */
#include "platform/host/ControlSite.h"

#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/host/Container.h"
#include "platform/host/ExtenderObject.h"
#include "platform/host/Form.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/ole/TextCompare.h"

#include <algorithm>

namespace host {

ControlSite::ControlSite(ole::Ref<UserControl> control)
    : m_control(std::move(control)), m_extender(ole::MakeRef<ExtenderObject>(*this, m_control)) {}

// Unrealize is called here because the base destructor can no longer reach this override. The
// extender is detached since a host may still hold it, and it keeps a bare pointer to this site.
ControlSite::~ControlSite() {
    Unrealize();
    m_extender->Detach();
}

ole::Ref<ole::Dispatch> ControlSite::Dispatch() const {
    return m_extender;
}

// A member "Grid" with index 2 reads the section "Grid(2)"; index -1 gives plain "Grid".
std::u16string ControlSite::SettingsName() const {
    if (Index() < 0) return Name();
    return Name() + u"(" + core::Utf8ToWide(std::to_string(Index())) + u")";
}

PropertyBag ControlSite::SaveProperties() {
    PropertyBag bag;
    m_control->Save(bag);
    // Cleared only after Save returns, so the marks stay if Save throws.
    m_dirty.clear();
    return bag;
}

void ControlSite::MarkChanged(std::u16string_view name) {
    bool known =
        std::any_of(m_dirty.begin(), m_dirty.end(), [&](auto& n) { return ole::EqualsNoCase(n, name); });
    if (!known) m_dirty.emplace_back(name);
}

void ControlSite::Realize() {
    if (m_control->Hwnd() || !Parent() || !Parent()->ClientHwnd()) return;
    Form* form = OwnerForm();
    m_control->Start(*this, form ? form->SavedSettingsOf(SettingsName()) : nullptr);
}

void ControlSite::Unrealize() {
    m_control->Stop();
}

void ControlSite::PixelRectChanged() {
    const RECT& r = PixelRect();
    if (hWnd()) MoveWindow(hWnd(), r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, TRUE);
}

void ControlSite::VisibleChanged() {
    if (hWnd()) ShowWindow(hWnd(), Visible() ? SW_SHOWNA : SW_HIDE);
}

void ControlSite::EnabledChanged() {
    if (hWnd()) EnableWindow(hWnd(), Enabled() ? TRUE : FALSE);
}

ControlSite& Container::AddControl(std::u16string_view progId, std::u16string name, const TwipsRect& rect) {
    ole::Ref<ole::Dispatch> object = ole::CreateObject(progId);
    ole::Ref<UserControl> control = ole::RefCast<UserControl>(object);
    if (!control)
        core::Raise(core::kErrTypeMismatch, u"host", std::u16string(progId) + u" does not make a control");
    return Add<ControlSite>(std::move(name), rect, std::move(control));
}

} // namespace host
