#pragma once
// The automation value: empty, null, missing (an optional argument not given), the
// scalar types, strings, object references (null is Nothing), RECT records, arrays and
// references to a caller's Variant. Copying deep-copies an array; an object is shared.
//
// Conversions follow the host runtime: floating values become integers through
// core rounding (error 6 out of range), text becomes a number only when all of it is
// one (error 13 otherwise), numbers become text in the general format, Booleans are
// -1 / 0 and "True" / "False". A conversion that makes no sense is error 13.
#include "platform/core/Geometry.h"
#include "platform/ole/Object.h"
#include "platform/ole/Types.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace ole {

class Array;
class Dispatch;

// The numbers are those of the system's variant types.
enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2, // 16-bit
    Long = 3,    // 32-bit
    Single = 4,
    Double = 5,
    String = 8,
    Object = 9,
    Missing = 10,
    Boolean = 11,
    Variant = 12, // only in parameter descriptions: any value
    Byte = 17,
    Rect = 36,
    Array = 0x2000,
    ByRef = 0x4000,
};

class Variant {
public:
    Variant() noexcept;
    Variant(bool value) noexcept;
    Variant(uint8_t value) noexcept;
    Variant(int16_t value) noexcept;
    Variant(int32_t value) noexcept;
    Variant(float value) noexcept;
    Variant(double value) noexcept;
    Variant(std::u16string value) noexcept;
    Variant(const char16_t* value);
    Variant(Ref<Dispatch> object) noexcept;
    template <class T>
    requires(std::derived_from<T, Dispatch> && !std::same_as<T, Dispatch>) Variant(const Ref<T>& object)
        : Variant(Ref<Dispatch>(object)) {}
    Variant(const RECT& rect) noexcept;
    Variant(Array array);
    // Neither a pointer nor a wider integer may slip in through a conversion to bool or int.
    Variant(const void*) = delete;
    Variant(int64_t) = delete;
    Variant(uint32_t) = delete;

    [[nodiscard]] static Variant Null() noexcept;
    [[nodiscard]] static Variant Missing() noexcept;
    [[nodiscard]] static Variant Nothing() noexcept;
    // A reference to target, which must outlive the reference.
    [[nodiscard]] static Variant ByRef(Variant& target) noexcept;

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();

    // The variant's own type (ByRef for a reference); Deref().Type() is the referred type.
    [[nodiscard]] VarType Type() const noexcept { return m_type; }
    [[nodiscard]] const Variant& Deref() const noexcept;
    // What a callee writes into: the referred variant, or this one.
    [[nodiscard]] Variant& Target() noexcept;

    [[nodiscard]] bool IsEmpty() const noexcept { return Deref().m_type == VarType::Empty; }
    [[nodiscard]] bool IsNull() const noexcept { return Deref().m_type == VarType::Null; }
    [[nodiscard]] bool IsMissing() const noexcept { return Deref().m_type == VarType::Missing; }
    [[nodiscard]] bool IsObject() const noexcept { return Deref().m_type == VarType::Object; }
    [[nodiscard]] bool IsArray() const noexcept { return Deref().m_type == VarType::Array; }
    [[nodiscard]] bool IsString() const noexcept { return Deref().m_type == VarType::String; }
    [[nodiscard]] bool IsNumeric() const noexcept;

    [[nodiscard]] bool ToBool() const;
    [[nodiscard]] uint8_t ToByte() const;
    [[nodiscard]] int16_t ToInt16() const;
    [[nodiscard]] int32_t ToInt32() const;
    // 32 bits of colour; accepts the signed and the unsigned reading of a value.
    [[nodiscard]] OLE_COLOR ToColor() const;
    [[nodiscard]] float ToSingle() const;
    [[nodiscard]] double ToDouble() const;
    [[nodiscard]] std::u16string ToString() const;
    // The text of a String (or of a reference to one) where it is kept; nullptr for any other type.
    [[nodiscard]] const std::u16string* StringIf() const noexcept;
    [[nodiscard]] Ref<Dispatch> ToObject() const; // Nothing stays null
    // The object of an Object variant (or of a reference to one) with no reference of its
    // own; nullptr for Nothing and for any other type.
    [[nodiscard]] Dispatch* ObjectIf() const noexcept;
    [[nodiscard]] RECT ToRect() const;
    [[nodiscard]] const Array& ToArray() const;
    [[nodiscard]] Array& ToArray(); // through a reference, the caller's array
    // The points of an array of POINTAPI (error 13 for anything else).
    [[nodiscard]] const std::vector<POINTAPI>& ToPoints() const;

private:
    struct ArrayBox {
        std::unique_ptr<Array> array;
        explicit ArrayBox(Array value);
        ArrayBox(const ArrayBox& other);
        ArrayBox(ArrayBox&&) noexcept = default;
        ArrayBox& operator=(const ArrayBox& other);
        ArrayBox& operator=(ArrayBox&&) noexcept = default;
        ~ArrayBox();
    };
    using Storage = std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, float, double,
                                 std::u16string, Ref<Dispatch>, RECT, ArrayBox, Variant*>;

    Variant(VarType type, Storage value) noexcept;
    [[nodiscard]] double NumberOrRaise() const;

    VarType m_type;
    Storage m_value;
};

} // namespace ole
