#pragma once
// The late-bound face of a sited control: the extender's own members answer first
// (ExtenderIds), everything else goes to the control, events included. Once the
// site is gone, the extender's members fail with error 364 and the control's still work.
#include "platform/ole/Dispatch.h"

namespace host {

class ControlSite;

class ExtenderObject : public ole::Dispatch {
public:
    ExtenderObject(ControlSite& site, ole::Ref<ole::Dispatch> control);

    [[nodiscard]] const ole::MemberTable& Members() const override;
    [[nodiscard]] ole::EventSourceBase* Events() override { return m_control->Events(); }
    [[nodiscard]] HRESULT GetIDsOfNames(std::u16string_view name, DISPID& id) const override;
    HRESULT Invoke(DISPID id, uint16_t flags, std::span<ole::Variant> args, ole::Variant* result,
                   ole::ErrorInfo* error) noexcept override;

    void Detach() { m_site = nullptr; }

    // The extender's own members, through the table; expanded from ExtenderDecl.h.
#define TARN_DECL "platform/host/ExtenderDecl.h"
#include "platform/ole/decl/Members.h"

private:
    [[nodiscard]] ControlSite& Site() const;

    ControlSite* m_site;
    ole::Ref<ole::Dispatch> m_control;
};

} // namespace host
