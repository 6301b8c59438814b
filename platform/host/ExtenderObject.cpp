#include "platform/host/ExtenderObject.h"

#include "platform/core/RuntimeError.h"
#include "platform/host/ControlSite.h"
#include "platform/ole/Binding.h"

namespace host {

ExtenderObject::ExtenderObject(ControlSite& site, ole::Ref<ole::Dispatch> control)
    : m_site(&site), m_control(std::move(control)) {}

const ole::MemberTable& ExtenderObject::Members() const {
    using E = ExtenderObject;
    static const ole::MemberTable table(
        u"Extender", {
                         ole::PropertyGet<&E::Name>(u"Name", kDispExtName),
                         ole::PropertyGet<&E::Index>(u"Index", kDispExtIndex),
                         ole::PropertyGet<&E::Tag>(u"Tag", kDispExtTag),
                         ole::PropertyLet<&E::SetTag>(u"Tag", kDispExtTag),
                         ole::PropertyGet<&E::Visible>(u"Visible", kDispExtVisible),
                         ole::PropertyLet<&E::SetVisible>(u"Visible", kDispExtVisible),
                         ole::PropertyGet<&E::Enabled>(u"Enabled", kDispExtEnabled),
                         ole::PropertyLet<&E::SetEnabled>(u"Enabled", kDispExtEnabled),
                         ole::PropertyGet<&E::Object>(u"Object", kDispExtObject),
                         ole::PropertyGet<&E::Left>(u"Left", kDispExtLeft),
                         ole::PropertyLet<&E::SetLeft>(u"Left", kDispExtLeft),
                         ole::PropertyGet<&E::Top>(u"Top", kDispExtTop),
                         ole::PropertyLet<&E::SetTop>(u"Top", kDispExtTop),
                         ole::PropertyGet<&E::Width>(u"Width", kDispExtWidth),
                         ole::PropertyLet<&E::SetWidth>(u"Width", kDispExtWidth),
                         ole::PropertyGet<&E::Height>(u"Height", kDispExtHeight),
                         ole::PropertyLet<&E::SetHeight>(u"Height", kDispExtHeight),
                         ole::Method<&E::Move>(u"Move", kDispExtMove, ole::Param(u"Left"), ole::Opt(u"Top"),
                                               ole::Opt(u"Width"), ole::Opt(u"Height")),
                     });
    return table;
}

HRESULT ExtenderObject::GetIDsOfNames(std::u16string_view name, DISPID& id) const {
    if (Dispatch::GetIDsOfNames(name, id) == S_OK) return S_OK;
    return m_control->GetIDsOfNames(name, id);
}

HRESULT ExtenderObject::Invoke(DISPID id, uint16_t flags, std::span<ole::Variant> args, ole::Variant* result,
                               ole::ErrorInfo* error) noexcept {
    if (Members().Find(id, flags)) return Dispatch::Invoke(id, flags, args, result, error);
    return m_control->Invoke(id, flags, args, result, error);
}

ControlSite& ExtenderObject::Site() const {
    if (!m_site) core::Raise(364, u"Extender", u"Object was unloaded");
    return *m_site;
}

std::u16string ExtenderObject::Name() const {
    return Site().Name();
}
int16_t ExtenderObject::Index() const {
    return Site().Index();
}
std::u16string ExtenderObject::Tag() const {
    return Site().Tag;
}
void ExtenderObject::SetTag(std::u16string tag) {
    Site().Tag = std::move(tag);
}
bool ExtenderObject::Visible() const {
    return Site().Visible();
}
void ExtenderObject::SetVisible(bool visible) {
    Site().SetVisible(visible);
}
bool ExtenderObject::Enabled() const {
    return Site().Enabled();
}
void ExtenderObject::SetEnabled(bool enabled) {
    Site().SetEnabled(enabled);
}
float ExtenderObject::Left() const {
    return Site().Left();
}
void ExtenderObject::SetLeft(float twips) {
    Site().SetLeft(twips);
}
float ExtenderObject::Top() const {
    return Site().Top();
}
void ExtenderObject::SetTop(float twips) {
    Site().SetTop(twips);
}
float ExtenderObject::Width() const {
    return Site().Width();
}
void ExtenderObject::SetWidth(float twips) {
    Site().SetWidth(twips);
}
float ExtenderObject::Height() const {
    return Site().Height();
}
void ExtenderObject::SetHeight(float twips) {
    Site().SetHeight(twips);
}

void ExtenderObject::Move(float left, ole::Variant top, ole::Variant width, ole::Variant height) {
    auto given = [](const ole::Variant& v) {
        return v.IsMissing() ? std::nullopt : std::optional(v.ToSingle());
    };
    Site().Move(left, given(top), given(width), given(height));
}

} // namespace host
