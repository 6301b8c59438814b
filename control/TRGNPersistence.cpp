// The settings in the host's property bag, read and written in the order of
// kPersistedProperties.
#include "control/TRGN.h"
#include "platform/ole/Binding.h"

#include <type_traits>

namespace {

// Moves settings between the control and a bag through one table: each persisted property names a
// row in AccessOf, whose two functions read the value from the control or apply it. DefaultOf
// supplies the value for a setting the bag lacks and, on writing, the default that goes along with
// the value. Stored and Loaded convert between the C++ types and what the bag holds. Reading
// settles the user mode and the scroll bars first, because the setters called afterwards work on a
// control in that state.
ole::Variant DefaultOf(const rgn::PersistedProperty& property) {
    return std::visit(
        [](const auto& value) -> ole::Variant {
            using V = std::decay_t<decltype(value)>;
            // No default at all becomes the object Nothing. An unsigned default turns into a Long
            // just as Stored does with a colour, so value and default reach WriteProperty in the
            // same type.
            if constexpr (std::is_same_v<V, std::monostate>)
                return ole::Variant::Nothing();
            else if constexpr (std::is_same_v<V, uint32_t>)
                return ole::Variant(static_cast<int32_t>(value));
            else if constexpr (std::is_same_v<V, rgn::FontDefault>)
                return ole::Variant(ole::MakeRef<host::StdFont>(std::u16string(value.name), value.points));
            else
                return ole::Variant(value);
        },
        property.defaultValue);
}

// A setting as the bag holds it: colours and enums as Longs.
template <class T> ole::Variant Stored(T value) {
    // The bits stay as they are and only their reading changes: the BackColor default 0x80000005
    // is stored as -2147483643.
    if constexpr (std::is_enum_v<T> || std::is_same_v<T, OLE_COLOR>)
        return ole::Variant(static_cast<int32_t>(value));
    else
        return ole::Variant(value);
}

// Serves the object and enum settings; numbers, colours and Booleans use the Variant's own
// conversions in the rows below.
template <class T> T Loaded(const ole::Variant& value) {
    return ole::ArgTraits<T>::From(value);
}

} // namespace

// One row per setting, in the order of ControlProperty: how it is read for the bag, and
// how a value from the bag is applied (through the setter or to the field).
const TRGN::SettingAccess& TRGN::AccessOf(rgn::ControlProperty id) {
    using V = ole::Variant;
    using Picture = ole::Ref<host::StdPicture>;
    using Font = ole::Ref<host::StdFont>;
    // Redraw, FileName and EnableEdit have no row and are therefore not kept in the bag. Settings
    // applied straight to a field, such as ZoomFactor, get none of the work a setter would do.
    static const SettingAccess rows[] = {
        {[](const TRGN& t) { return Stored(t.GetBackgroundPicture()); },
         [](TRGN& t, const V& v) { t.PutRefBackgroundPicture(Loaded<Picture>(v)); }},
        {[](const TRGN& t) { return Stored(t.GetBackgroundPictureHeight()); },
         [](TRGN& t, const V& v) { t.PutBackgroundPictureHeight(v.ToInt32()); }},
        {[](const TRGN& t) { return Stored(t.GetBackgroundPictureWidth()); },
         [](TRGN& t, const V& v) { t.PutBackgroundPictureWidth(v.ToInt32()); }},
        {[](const TRGN& t) { return Stored(t.m_props.BackColor); },
         [](TRGN& t, const V& v) { t.PutBackColor(v.ToColor()); }},
        {[](const TRGN& t) { return Stored(t.m_props.ForeColor); },
         [](TRGN& t, const V& v) { t.PutForeColor(v.ToColor()); }},
        {[](const TRGN& t) { return Stored(t.GetFont()); },
         [](TRGN& t, const V& v) { t.PutRefFont(Loaded<Font>(v)); }},
        {[](const TRGN& t) { return Stored(t.m_props.BorderStyle); },
         [](TRGN& t, const V& v) { t.PutBorderStyle(Loaded<ECGBorderStyle>(v)); }},
        {[](const TRGN& t) { return Stored(t.m_props.ScrollBarStyle); },
         [](TRGN& t, const V& v) { t.PutScrollBarStyle(Loaded<ECGScrollBarStyles>(v)); }},
        {[](const TRGN& t) { return Stored(t.m_props.Enabled); },
         [](TRGN& t, const V& v) { t.PutEnabled(v.ToBool()); }},
        {[](const TRGN& t) { return Stored(t.m_props.ZoomFactor); },
         [](TRGN& t, const V& v) { t.m_props.ZoomFactor = v.ToDouble(); }},
        {[](const TRGN& t) { return Stored(t.m_props.EditMode); },
         [](TRGN& t, const V& v) { t.m_props.EditMode = v.ToBool(); }},
        {[](const TRGN& t) { return Stored(t.m_props.SelectionBox); },
         [](TRGN& t, const V& v) { t.m_props.SelectionBox = v.ToBool(); }},
        {[](const TRGN& t) { return Stored(t.m_props.GuideDistance); },
         [](TRGN& t, const V& v) { t.m_props.GuideDistance = v.ToByte(); }},
        {[](const TRGN& t) { return Stored(t.m_props.GridLinesMove); },
         [](TRGN& t, const V& v) { t.m_props.GridLinesMove = v.ToBool(); }},
        {[](const TRGN& t) { return Stored(t.m_props.ActiveElement); },
         [](TRGN& t, const V& v) { t.m_props.ActiveElement = v.ToInt32(); }},
        {[](const TRGN& t) { return Stored(t.m_props.FindDotForAdd); },
         [](TRGN& t, const V& v) { t.m_props.FindDotForAdd = v.ToBool(); }},
        {[](const TRGN& t) { return Stored(t.m_props.FindDotForRemove); },
         [](TRGN& t, const V& v) { t.m_props.FindDotForRemove = v.ToBool(); }},
    };
    // This catches a missing or surplus row but not two in the wrong order, which would compile
    // and exchange the two settings.
    static_assert(std::size(rows) == rgn::kPersistedProperties.size());
    return rows[static_cast<size_t>(id)];
}

void TRGN::ReadProperties(host::PropertyBag& bag) {
    m_layers.m_bUserMode = Ambient().UserMode;
    if (m_layers.m_bUserMode) CreateScrollBars();
    for (const rgn::PersistedProperty& property : rgn::kPersistedProperties)
        AccessOf(property.id).apply(*this, bag.ReadProperty(property.key, DefaultOf(property)));
    // EditMode came in as a field; the menu shows it.
    UpdateMenuState();
}

void TRGN::WriteProperties(host::PropertyBag& bag) {
    for (const rgn::PersistedProperty& property : rgn::kPersistedProperties) {
        // Such a setting is still read by ReadProperties; it is just not saved.
        if (!property.written) continue;
        // With Missing as the default the bag has nothing to compare the value with.
        bag.WriteProperty(property.key, AccessOf(property.id).read(*this),
                          property.writtenWithDefault ? DefaultOf(property) : ole::Variant::Missing());
    }
}
