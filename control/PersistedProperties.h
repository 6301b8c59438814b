#pragma once
// The control's settings in the host's property bag, in the order they are read and
// written. Each is read with its default, so a missing key gives the default; each is
// written with its default, so the bag may leave out a value equal to it.
#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace rgn {

enum class ControlProperty {
    BackgroundPicture,
    BackgroundPictureHeight,
    BackgroundPictureWidth,
    BackColor,
    ForeColor,
    Font,
    BorderStyle,
    ScrollBarStyle,
    Enabled,
    ZoomFactor,
    EditMode,
    SelectionBox,
    GuideDistance,
    GridLinesMove,
    ActiveElement,
    FindDotForAdd,
    FindDotForRemove,
};

enum class PropertyType { Picture, Long, OleColor, Font, BorderStyle, ScrollBarStyle, Boolean, Double, Byte };

struct FontDefault {
    std::u16string_view name;
    double points;
};

// std::monostate: no picture.
using PropertyDefault = std::variant<std::monostate, bool, uint8_t, int32_t, uint32_t, double, FontDefault>;

struct PersistedProperty {
    ControlProperty id;
    std::u16string_view key;
    PropertyType type;
    PropertyDefault defaultValue;
    bool throughSetter;      // applied on load by the property's setter, else to the field
    bool written;            // false: read on load but never saved
    bool writtenWithDefault; // false: saved without a default, so always stored
};

inline constexpr std::array<PersistedProperty, 17> kPersistedProperties = {{
    {ControlProperty::BackgroundPicture, u"BackgroundPicture", PropertyType::Picture, std::monostate{}, true,
     true, true},
    {ControlProperty::BackgroundPictureHeight, u"BackgroundPictureHeight", PropertyType::Long, int32_t{0},
     true, true, false},
    {ControlProperty::BackgroundPictureWidth, u"BackgroundPictureWidth", PropertyType::Long, int32_t{0}, true,
     true, false},
    {ControlProperty::BackColor, u"BackColor", PropertyType::OleColor, uint32_t{0x80000005}, true, true,
     true},
    {ControlProperty::ForeColor, u"ForeColor", PropertyType::OleColor, uint32_t{0x80000008}, true, true,
     true},
    {ControlProperty::Font, u"Font", PropertyType::Font, FontDefault{u"Tahoma", 7}, true, true, true},
    {ControlProperty::BorderStyle, u"BorderStyle", PropertyType::BorderStyle, int32_t{1}, true, true, true},
    {ControlProperty::ScrollBarStyle, u"ScrollBarStyle", PropertyType::ScrollBarStyle, int32_t{0}, true, true,
     true},
    {ControlProperty::Enabled, u"Enabled", PropertyType::Boolean, true, true, true, true},
    // NOTE: read but never written, so a reloaded control starts at zoom 1.
    {ControlProperty::ZoomFactor, u"ZoomFactor", PropertyType::Double, 1.0, false, false, true},
    {ControlProperty::EditMode, u"EditMode", PropertyType::Boolean, false, false, true, true},
    {ControlProperty::SelectionBox, u"SelectionBox", PropertyType::Boolean, true, false, true, true},
    {ControlProperty::GuideDistance, u"GuideDistance", PropertyType::Byte, uint8_t{5}, false, true, true},
    {ControlProperty::GridLinesMove, u"GridLinesMove", PropertyType::Boolean, true, false, true, true},
    {ControlProperty::ActiveElement, u"ActiveElement", PropertyType::Long, int32_t{0}, false, true, true},
    {ControlProperty::FindDotForAdd, u"FindDotForAdd", PropertyType::Boolean, false, false, true, true},
    {ControlProperty::FindDotForRemove, u"FindDotForRemove", PropertyType::Boolean, false, false, true, true},
}};

} // namespace rgn
