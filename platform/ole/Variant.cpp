/*
 * Stores a value as a type tag beside a std::variant and converts it on request. Reads go through
 * Deref first, so a reference behaves like the value it refers to. Numeric conversions then meet
 * in NumberOrRaise, which yields a double that the caller rounds or checks for range. Tag and
 * storage must agree, since std::get throws on the wrong alternative; the constructors set the two
 * together. Empty, Null and Missing all store monostate, so the tag alone tells them apart.
 */
#include "platform/ole/Variant.h"

#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/Array.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/TextCompare.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace ole {

namespace {

constexpr int kMaxRefDepth = 8;

[[noreturn]] void Mismatch() {
    core::Raise(core::kErrTypeMismatch);
}

// Singles print with 7 significant digits, so 0.1 stored as a single reads "0.1".
std::u16string FormatSingle(float value) {
    // Negative zero also equals 0 and so loses its sign here; to_chars would print "-0".
    if (value == 0) return u"0";
    char buffer[32];
    // With seven digits, 1234567 stays as it is and 12345678 becomes "1.234568E+07" once the e is
    // raised. Sign, digits, point and exponent fit well within the 32 characters.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::u16string out;
    for (const char* c = buffer; c != end; ++c)
        out.push_back(*c == 'e' ? u'E' : char16_t(*c));
    return out;
}

} // namespace

// Array is only declared in the header, so the box holds it by pointer and these members are
// defined here, where the type is complete.
Variant::ArrayBox::ArrayBox(Array value) : array(std::make_unique<Array>(std::move(value))) {}
Variant::ArrayBox::ArrayBox(const ArrayBox& other) : array(std::make_unique<Array>(*other.array)) {}
// The copy is made before the old array is freed, so assigning a box to itself works and a
// throwing copy leaves the old array in place.
Variant::ArrayBox& Variant::ArrayBox::operator=(const ArrayBox& other) {
    array = std::make_unique<Array>(*other.array);
    return *this;
}
Variant::ArrayBox::~ArrayBox() = default;

Variant::Variant(VarType type, Storage value) noexcept : m_type(type), m_value(std::move(value)) {}
Variant::Variant() noexcept : m_type(VarType::Empty) {}
Variant::Variant(bool value) noexcept : Variant(VarType::Boolean, value) {}
Variant::Variant(uint8_t value) noexcept : Variant(VarType::Byte, value) {}
Variant::Variant(int16_t value) noexcept : Variant(VarType::Integer, value) {}
Variant::Variant(int32_t value) noexcept : Variant(VarType::Long, value) {}
Variant::Variant(float value) noexcept : Variant(VarType::Single, value) {}
Variant::Variant(double value) noexcept : Variant(VarType::Double, value) {}
Variant::Variant(std::u16string value) noexcept : Variant(VarType::String, std::move(value)) {}
Variant::Variant(const char16_t* value) : Variant(std::u16string(value)) {}
Variant::Variant(Ref<Dispatch> object) noexcept : Variant(VarType::Object, std::move(object)) {}
Variant::Variant(const RECT& rect) noexcept : Variant(VarType::Rect, rect) {}
Variant::Variant(Array array) : Variant(VarType::Array, ArrayBox(std::move(array))) {}

Variant Variant::Null() noexcept {
    return Variant(VarType::Null, std::monostate{});
}
Variant Variant::Missing() noexcept {
    return Variant(VarType::Missing, std::monostate{});
}
Variant Variant::Nothing() noexcept {
    return Variant(VarType::Object, Ref<Dispatch>());
}
// Target() resolves the argument first, so references do not pile up: if r refers to x, ByRef(r)
// stores the address of x and not of r.
Variant Variant::ByRef(Variant& target) noexcept {
    return Variant(VarType::ByRef, &target.Target());
}

Variant::Variant(const Variant& other) = default;
Variant::Variant(Variant&& other) noexcept = default;
Variant& Variant::operator=(const Variant& other) = default;
Variant& Variant::operator=(Variant&& other) noexcept = default;
Variant::~Variant() = default;

const Variant& Variant::Deref() const noexcept {
    // A reference made to refer to itself stops after a few steps and then converts to nothing.
    const Variant* v = this;
    // A chain longer than one step arises when a referred variant is itself assigned a reference
    // later. After eight steps the result may still be ByRef, which the conversions treat as a
    // type mismatch.
    for (int depth = 0; depth < kMaxRefDepth && v->m_type == VarType::ByRef; ++depth)
        v = std::get<Variant*>(v->m_value);
    return *v;
}

Variant& Variant::Target() noexcept {
    return const_cast<Variant&>(Deref());
}

// Goes by type alone: the string "12" and an Empty are not numeric here, although NumberOrRaise
// converts both.
bool Variant::IsNumeric() const noexcept {
    switch (Deref().m_type) {
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

// A double holds every 32-bit integer exactly, so passing through it loses nothing. Empty counts
// as 0; Null, Missing, objects, records and arrays raise a type mismatch.
double Variant::NumberOrRaise() const {
    const Variant& v = Deref();
    switch (v.m_type) {
    case VarType::Empty:
        return 0;
    case VarType::Boolean:
        return std::get<bool>(v.m_value) ? -1 : 0;
    case VarType::Byte:
        return std::get<uint8_t>(v.m_value);
    case VarType::Integer:
        return std::get<int16_t>(v.m_value);
    case VarType::Long:
        return std::get<int32_t>(v.m_value);
    case VarType::Single:
        return std::get<float>(v.m_value);
    case VarType::Double:
        return std::get<double>(v.m_value);
    case VarType::String:
        return core::StrictNumber(std::get<std::u16string>(v.m_value));
    default:
        Mismatch();
    }
}

bool Variant::ToBool() const {
    const Variant& v = Deref();
    if (v.m_type == VarType::Boolean) return std::get<bool>(v.m_value);
    if (v.m_type == VarType::String) {
        // The two words are tried before the number, as they would fail to parse as one. Other
        // text must be numeric: "0" gives false and "2" gives true.
        const std::u16string& text = std::get<std::u16string>(v.m_value);
        if (EqualsNoCase(text, u"True")) return true;
        if (EqualsNoCase(text, u"False")) return false;
    }
    return NumberOrRaise() != 0;
}

uint8_t Variant::ToByte() const {
    return core::RoundToByte(NumberOrRaise());
}
int16_t Variant::ToInt16() const {
    return core::RoundToInt16(NumberOrRaise());
}

int32_t Variant::ToInt32() const {
    const Variant& v = Deref();
    if (v.m_type == VarType::Long) return std::get<int32_t>(v.m_value);
    return core::RoundToInt32(NumberOrRaise());
}

OLE_COLOR Variant::ToColor() const {
    double r = core::RoundHalfEven(NumberOrRaise());
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(r >= -2147483648.0 && r <= 4294967295.0)) core::Raise(core::kErrOverflow);
    // A negative double has no defined conversion to an unsigned type, so it passes through
    // int32_t. Both -2147483643 and 2147483653 give 0x80000005.
    return r < 0 ? OLE_COLOR(int32_t(r)) : OLE_COLOR(r);
}

float Variant::ToSingle() const {
    double d = NumberOrRaise();
    // 1e39 raises an overflow, whereas an infinity or NaN already in the double is passed on
    // unchanged.
    if (std::isfinite(d) && std::fabs(d) > FLT_MAX) core::Raise(core::kErrOverflow);
    return float(d);
}

double Variant::ToDouble() const {
    return NumberOrRaise();
}

const std::u16string* Variant::StringIf() const noexcept {
    const Variant& v = Deref();
    return v.m_type == VarType::String ? &std::get<std::u16string>(v.m_value) : nullptr;
}

std::u16string Variant::ToString() const {
    const Variant& v = Deref();
    switch (v.m_type) {
    case VarType::Empty:
        return {};
    case VarType::String:
        return std::get<std::u16string>(v.m_value);
    case VarType::Boolean:
        return std::get<bool>(v.m_value) ? u"True" : u"False";
    // Singles have their own formatter because widening 0.1 to a double would bring out digits
    // such as 0.100000001490116.
    case VarType::Single:
        return FormatSingle(std::get<float>(v.m_value));
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
        return core::FormatGeneral(NumberOrRaise());
    default:
        Mismatch();
    }
}

// Nothing and a non-object both give nullptr; IsObject tells them apart.
Dispatch* Variant::ObjectIf() const noexcept {
    const Variant& v = Deref();
    return v.m_type == VarType::Object ? std::get<Ref<Dispatch>>(v.m_value).Get() : nullptr;
}

Ref<Dispatch> Variant::ToObject() const {
    const Variant& v = Deref();
    if (v.m_type != VarType::Object) Mismatch();
    return std::get<Ref<Dispatch>>(v.m_value);
}

RECT Variant::ToRect() const {
    const Variant& v = Deref();
    if (v.m_type != VarType::Rect) Mismatch();
    return std::get<RECT>(v.m_value);
}

// Borrows the other overload by casting const away; that overload changes nothing itself, and the
// array is handed out as const again.
const Array& Variant::ToArray() const {
    return const_cast<Variant*>(this)->ToArray();
}

// The result refers into the variant that holds the array, so it is valid only until that variant
// is assigned or destroyed.
Array& Variant::ToArray() {
    Variant& v = Target();
    if (v.m_type != VarType::Array) Mismatch();
    return *std::get<ArrayBox>(v.m_value).array;
}

const std::vector<POINTAPI>& Variant::ToPoints() const {
    return ToArray().Points();
}

} // namespace ole
