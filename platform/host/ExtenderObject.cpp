/*
 * Answers late-bound calls on a sited control from two sources: the extender's own table comes
 * first, and what it does not hold goes to the control. The extender's members forward to the site
 * through Site(), which raises an error once Detach has cleared the pointer. The control is held
 * by a counted reference, so it can still answer after that.
 */
#include "platform/host/ExtenderObject.h"

#include "platform/core/RuntimeError.h"
#include "platform/host/ControlSite.h"
#include "platform/ole/Binding.h"

namespace host {

ExtenderObject::ExtenderObject(ControlSite& site, ole::Ref<ole::Dispatch> control)
    : m_site(&site), m_control(std::move(control)) {}

const ole::MemberTable& ExtenderObject::Members() const {
    using Self = ExtenderObject;
    // Built on the first call and shared by every extender; the include expands the declarations
    // into the table's entries.
    static const ole::MemberTable table(u"Extender",
#define TARN_DECL "platform/host/ExtenderDecl.h"
#include "platform/ole/decl/Table.h"
    );
    return table;
}

HRESULT ExtenderObject::GetIDsOfNames(std::u16string_view name, DISPID& id) const {
    // The order decides name clashes: if the control has a Left of its own, the name still gives
    // the extender's id.
    if (Dispatch::GetIDsOfNames(name, id) == S_OK) return S_OK;
    return m_control->GetIDsOfNames(name, id);
}

HRESULT ExtenderObject::Invoke(DISPID id, uint16_t flags, std::span<ole::Variant> args, ole::Variant* result,
                               ole::ErrorInfo* error) noexcept {
    // The table is asked for the id together with the flags of this call; a pair it does not hold
    // goes to the control unchanged.
    if (Members().Find(id, flags)) return Dispatch::Invoke(id, flags, args, result, error);
    return m_control->Invoke(id, flags, args, result, error);
}

ControlSite& ExtenderObject::Site() const {
    if (!m_site) core::Raise(364, u"Extender", u"Object was unloaded");
    return *m_site;
}

ole::Ref<ole::Dispatch> ExtenderObject::GetObject() const {
    return m_control;
}

std::u16string ExtenderObject::GetName() const {
    return Site().Name();
}
int16_t ExtenderObject::GetIndex() const {
    return Site().Index();
}
std::u16string ExtenderObject::GetTag() const {
    return Site().Tag;
}
void ExtenderObject::PutTag(std::u16string tag) {
    Site().Tag = std::move(tag);
}
bool ExtenderObject::GetVisible() const {
    return Site().Visible();
}
void ExtenderObject::PutVisible(bool visible) {
    Site().SetVisible(visible);
}
bool ExtenderObject::GetEnabled() const {
    return Site().Enabled();
}
void ExtenderObject::PutEnabled(bool enabled) {
    Site().SetEnabled(enabled);
}
float ExtenderObject::GetLeft() const {
    return Site().Left();
}
void ExtenderObject::PutLeft(float twips) {
    Site().SetLeft(twips);
}
float ExtenderObject::GetTop() const {
    return Site().Top();
}
void ExtenderObject::PutTop(float twips) {
    Site().SetTop(twips);
}
float ExtenderObject::GetWidth() const {
    return Site().Width();
}
void ExtenderObject::PutWidth(float twips) {
    Site().SetWidth(twips);
}
float ExtenderObject::GetHeight() const {
    return Site().Height();
}
void ExtenderObject::PutHeight(float twips) {
    Site().SetHeight(twips);
}

void ExtenderObject::Move(float left, ole::Variant top, ole::Variant width, ole::Variant height) {
    // A missing argument becomes an empty optional, which the site's Move leaves as it is. Left
    // 150 with only width 3000 given changes those two and keeps top and height.
    auto given = [](const ole::Variant& v) {
        return v.IsMissing() ? std::nullopt : std::optional(v.ToSingle());
    };
    Site().Move(left, given(top), given(width), given(height));
}

} // namespace host
