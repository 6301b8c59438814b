/*
 * Stores named settings in a list and leaves out those equal to their default. Two rules of
 * equality do the work: EqualsDefault is loose about number types and decides whether
 * WriteProperty stores or removes, while SameValue is strict about types and decides whether two
 * bags are equal. Both read through references first and share the same comparison of fonts and
 * pictures.
 */
#include "platform/host/PropertyBag.h"

#include "platform/host/StdFont.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Array.h"
#include "platform/ole/TextCompare.h"

#include <bit>

namespace host {

namespace {

bool IsNumber(const ole::Variant& v) {
    return v.IsNumeric() || v.Type() == ole::VarType::Boolean;
}

bool SameObject(const ole::Ref<ole::Dispatch>& a, const ole::Ref<ole::Dispatch>& b) {
    // This also covers two null references; one null beside an object fails on the next line.
    if (a == b) return true;
    if (!a || !b) return false;
    // Both must be fonts here; a font beside a picture falls through and ends as different.
    if (auto fontA = ole::RefCast<StdFont>(a), fontB = ole::RefCast<StdFont>(b); fontA && fontB)
        return fontA->SameAs(*fontB);
    auto pictureA = ole::RefCast<StdPicture>(a);
    auto pictureB = ole::RefCast<StdPicture>(b);
    return pictureA && pictureB && pictureA->SameAs(*pictureB);
}

bool SameArray(const ole::Array& a, const ole::Array& b) {
    // The bounds count too: 0 to 2 and 1 to 3 differ even with equal elements. Equal counts also
    // keep the index below within both arrays.
    if (a.HoldsPoints() != b.HoldsPoints() || a.LowerBound() != b.LowerBound() || a.Count() != b.Count())
        return false;
    if (a.HoldsPoints()) return a.Points() == b.Points();
    for (size_t i = 0; i < a.Count(); ++i)
        if (!SameValue(a.Variants()[i], b.Variants()[i])) return false;
    return true;
}

} // namespace

bool EqualsDefault(const ole::Variant& valueIn, const ole::Variant& defaultIn) {
    const ole::Variant& value = valueIn.Deref();
    const ole::Variant& def = defaultIn.Deref();
    // A Null or an array is stored whatever the default is, even an identical one.
    if (def.IsMissing() || value.IsNull() || value.IsArray()) return false;
    // This comes before the type test, so an Integer 5 equals a default of Double 5. A NaN equals
    // nothing and is stored.
    if (IsNumber(value) && IsNumber(def)) return value.ToDouble() == def.ToDouble();
    if (value.Type() != def.Type()) return false;
    switch (value.Type()) {
    case ole::VarType::Empty:
        return true;
    case ole::VarType::String:
        return value.ToString() == def.ToString();
    case ole::VarType::Object:
        return SameObject(value.ToObject(), def.ToObject());
    case ole::VarType::Rect:
        return value.ToRect() == def.ToRect();
    default:
        return false;
    }
}

bool SameValue(const ole::Variant& aIn, const ole::Variant& bIn) {
    const ole::Variant& a = aIn.Deref();
    const ole::Variant& b = bIn.Deref();
    // Unlike in EqualsDefault, an Integer 5 and a Long 5 differ here.
    if (a.Type() != b.Type()) return false;
    switch (a.Type()) {
    case ole::VarType::Empty:
    case ole::VarType::Null:
    case ole::VarType::Missing:
        return true;
    case ole::VarType::Boolean:
        return a.ToBool() == b.ToBool();
    case ole::VarType::Byte:
    case ole::VarType::Integer:
    case ole::VarType::Long:
        return a.ToInt32() == b.ToInt32();
    case ole::VarType::Single:
        // Comparing bits makes a NaN equal to its own copy and tells 0 from -0, which == would not
        // do.
        return std::bit_cast<uint32_t>(a.ToSingle()) == std::bit_cast<uint32_t>(b.ToSingle());
    case ole::VarType::Double:
        return std::bit_cast<uint64_t>(a.ToDouble()) == std::bit_cast<uint64_t>(b.ToDouble());
    case ole::VarType::String:
        return a.ToString() == b.ToString();
    case ole::VarType::Object:
        return SameObject(a.ToObject(), b.ToObject());
    case ole::VarType::Rect:
        return a.ToRect() == b.ToRect();
    case ole::VarType::Array:
        return SameArray(a.ToArray(), b.ToArray());
    default:
        return false;
    }
}

const PropertyBag::Entry* PropertyBag::Find(std::u16string_view name) const {
    for (const Entry& entry : m_entries)
        if (ole::EqualsNoCase(entry.name, name)) return &entry;
    return nullptr;
}

ole::Variant PropertyBag::ReadProperty(std::u16string_view name, const ole::Variant& defaultValue) const {
    const Entry* entry = Find(name);
    return entry ? entry->value : defaultValue.Deref();
}

void PropertyBag::WriteProperty(std::u16string_view name, const ole::Variant& value,
                                const ole::Variant& defaultValue) {
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const Entry& e) { return ole::EqualsNoCase(e.name, name); });
    // Going back to the default removes the earlier entry. With a default of 100, writing 120
    // stores it and writing 100 then erases it, so a stale 120 cannot be read.
    if (EqualsDefault(value, defaultValue)) {
        if (found != m_entries.end()) m_entries.erase(found);
        return;
    }
    // Replacing the value in place keeps the entry's position and the spelling of its first write.
    if (found != m_entries.end())
        found->value = value.Deref();
    else
        m_entries.push_back({std::u16string(name), value.Deref()});
}

bool operator==(const PropertyBag& a, const PropertyBag& b) {
    if (a.m_entries.size() != b.m_entries.size()) return false;
    // Entries are paired by position and names compared exactly, so a different order or letter
    // case makes bags unequal, though Find ignores case.
    for (size_t i = 0; i < a.m_entries.size(); ++i)
        if (a.m_entries[i].name != b.m_entries[i].name ||
            !SameValue(a.m_entries[i].value, b.m_entries[i].value))
            return false;
    return true;
}

} // namespace host
