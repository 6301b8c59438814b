#pragma once
// Where a user control sits on a form: the extender the host keeps for it (name,
// index, Left, Top, Width, Height, Visible, Enabled, Tag, Move, in twips), the link to
// the form's saved settings and the record of the properties the control marked
// changed. Late-bound hosts call Dispatch(): the extender's members and, behind them,
// every member of the control itself.
#include "platform/host/Control.h"
#include "platform/host/PropertyBag.h"
#include "platform/host/UserControl.h"
#include "platform/ole/Dispatch.h"

#include <string>
#include <vector>

namespace host {

class ExtenderObject;

class ControlSite : public Control {
public:
    explicit ControlSite(ole::Ref<UserControl> control);
    ~ControlSite() override;

    [[nodiscard]] UserControl& Object() const { return *m_control; }
    template <class T> [[nodiscard]] T* As() const { return dynamic_cast<T*>(m_control.Get()); }
    [[nodiscard]] ole::Ref<ole::Dispatch> Dispatch() const;

    [[nodiscard]] HWND hWnd() const override { return m_control->Hwnd(); }
    [[nodiscard]] bool CanFocus() const override { return m_control->CanGetFocus; }

    // "Name" or "Name(Index)": the section of the form's settings this control reads.
    [[nodiscard]] std::u16string SettingsName() const;
    // WriteProperties into a new bag; the changed marks are cleared.
    [[nodiscard]] PropertyBag SaveProperties();
    // The names the control marked changed since the last save, each once, in order.
    [[nodiscard]] const std::vector<std::u16string>& DirtyProperties() const { return m_dirty; }
    [[nodiscard]] bool IsDirty() const { return !m_dirty.empty(); }

protected:
    void Realize() override;
    void Unrealize() override;
    void PixelRectChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;

private:
    friend class UserControl;
    void MarkChanged(std::u16string_view name);

    ole::Ref<UserControl> m_control;
    ole::Ref<ExtenderObject> m_extender;
    std::vector<std::u16string> m_dirty;
};

} // namespace host
