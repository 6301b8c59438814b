#pragma once
// The settings a control keeps with its form: named values with defaults. A value
// equal to its default is left out, so a bag holds only what differs; reading a name
// the bag does not hold gives the default. Names compare without regard to case and
// keep the order in which they were first written.
#include "platform/ole/Variant.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class PropertyBag {
public:
    struct Entry {
        std::u16string name;
        ole::Variant value;
    };

    // The stored value, or defaultValue (a reference is read through) when the name is absent.
    [[nodiscard]] ole::Variant ReadProperty(std::u16string_view name,
                                            const ole::Variant& defaultValue = ole::Variant()) const;
    // Stores value, or removes the name when value equals defaultValue. Without a
    // default (a missing Variant) the value is always stored.
    void WriteProperty(std::u16string_view name, const ole::Variant& value,
                       const ole::Variant& defaultValue = ole::Variant::Missing());

    [[nodiscard]] bool Contains(std::u16string_view name) const { return Find(name) != nullptr; }
    [[nodiscard]] const std::vector<Entry>& Entries() const { return m_entries; }
    [[nodiscard]] bool IsEmpty() const { return m_entries.empty(); }

    // Same names in the same order with the same values of the same types.
    friend bool operator==(const PropertyBag& a, const PropertyBag& b);

private:
    [[nodiscard]] const Entry* Find(std::u16string_view name) const;

    std::vector<Entry> m_entries;
};

// The rule for leaving a value out: numbers (Booleans included) compare by value
// whatever their types, texts exactly, objects by identity or, for fonts and
// pictures, by content; Empty equals Empty. Null, arrays and a missing default never
// count as equal.
[[nodiscard]] bool EqualsDefault(const ole::Variant& value, const ole::Variant& defaultValue);

// Same type and same value, arrays element by element, floating values bit for bit.
[[nodiscard]] bool SameValue(const ole::Variant& a, const ole::Variant& b);

} // namespace host
