#pragma once
// The late-bound face of a sited control: the extender's own members answer first
// (ExtenderDispId), everything else goes to the control, events included. Once the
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

    // Members (through the table).
    [[nodiscard]] std::u16string Name() const;
    [[nodiscard]] int16_t Index() const;
    [[nodiscard]] std::u16string Tag() const;
    void SetTag(std::u16string tag);
    [[nodiscard]] bool Visible() const;
    void SetVisible(bool visible);
    [[nodiscard]] bool Enabled() const;
    void SetEnabled(bool enabled);
    [[nodiscard]] ole::Ref<ole::Dispatch> Object() const { return m_control; }
    [[nodiscard]] float Left() const;
    void SetLeft(float twips);
    [[nodiscard]] float Top() const;
    void SetTop(float twips);
    [[nodiscard]] float Width() const;
    void SetWidth(float twips);
    [[nodiscard]] float Height() const;
    void SetHeight(float twips);
    void Move(float left, ole::Variant top, ole::Variant width, ole::Variant height);

private:
    [[nodiscard]] ControlSite& Site() const;

    ControlSite* m_site;
    ole::Ref<ole::Dispatch> m_control;
};

} // namespace host
