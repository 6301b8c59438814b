#pragma once
// Builds member-table entries from the typed C++ interface: the parameter and result
// types and the by-reference flags come from the member function's signature, so the
// table and the C++ interface describe the same object. An entry reads like
//   ole::Method<&_Thing::Draw>(u"Draw", 0x60030015, ole::Opt(u"bRebuild", false))
// and platform/ole/decl/Table.h writes them from an interface's declaration.
// A non-const reference parameter is by reference: a caller's ByRef argument is
// converted in, and a value the member changed is written back after the call (also
// when the member raised, as a real reference would have seen the change).
#include "platform/core/RuntimeError.h"
#include "platform/ole/Array.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/MemberTable.h"

#include <array>
#include <concepts>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

namespace ole {

// How a C++ type travels in a Variant.
template <class T> struct ArgTraits;

template <class T, VarType kVarType, auto kFrom> struct SimpleArg {
    static constexpr VarType kType = kVarType;
    static T From(const Variant& v) { return (v.*kFrom)(); }
    static Variant To(const T& value) { return Variant(value); }
    static Variant To(T&& value) { return Variant(std::move(value)); }
};
template <> struct ArgTraits<bool> : SimpleArg<bool, VarType::Boolean, &Variant::ToBool> {};
template <> struct ArgTraits<uint8_t> : SimpleArg<uint8_t, VarType::Byte, &Variant::ToByte> {};
template <> struct ArgTraits<int16_t> : SimpleArg<int16_t, VarType::Integer, &Variant::ToInt16> {};
template <> struct ArgTraits<int32_t> : SimpleArg<int32_t, VarType::Long, &Variant::ToInt32> {};
template <> struct ArgTraits<float> : SimpleArg<float, VarType::Single, &Variant::ToSingle> {};
template <> struct ArgTraits<double> : SimpleArg<double, VarType::Double, &Variant::ToDouble> {};
template <>
struct ArgTraits<std::u16string> : SimpleArg<std::u16string, VarType::String, &Variant::ToString> {};
template <> struct ArgTraits<RECT> : SimpleArg<RECT, VarType::Rect, &Variant::ToRect> {};

// OLE colours travel as 32-bit Longs with the same bits.
template <> struct ArgTraits<OLE_COLOR> {
    static constexpr VarType kType = VarType::Long;
    static OLE_COLOR From(const Variant& v) { return v.ToColor(); }
    static Variant To(OLE_COLOR value) { return Variant(int32_t(value)); }
};

template <> struct ArgTraits<Variant> {
    static constexpr VarType kType = VarType::Variant;
    static Variant From(const Variant& v) { return v.Deref(); }
    static Variant To(const Variant& value) { return value; }
};

template <> struct ArgTraits<Array> {
    static constexpr VarType kType = VarType::Array;
    static Array From(const Variant& v) { return v.ToArray(); }
    static Variant To(const Array& value) { return Variant(value); }
};

template <class T>
requires std::is_enum_v<T>
struct ArgTraits<T> {
    static constexpr VarType kType = VarType::Long;
    static T From(const Variant& v) { return static_cast<T>(v.ToInt32()); }
    static Variant To(T value) { return Variant(int32_t(value)); }
};

// An object of the wrong class is a type mismatch; Nothing passes as a null reference.
template <class T> struct ArgTraits<Ref<T>> {
    static constexpr VarType kType = VarType::Object;
    static Ref<T> From(const Variant& v) {
        Ref<Dispatch> object = v.ToObject();
        if (!object) return {};
        Ref<T> typed = RefCast<T>(object);
        if (!typed) core::Raise(core::kErrTypeMismatch);
        return typed;
    }
    static Variant To(const Ref<T>& value) { return Variant(Ref<Dispatch>(value)); }
};

template <class F> struct MemberTraits;
template <class R, class C, class... A> struct MemberTraits<R (C::*)(A...)> {
    using Result = R;
    using Class = C;
    using Args = std::tuple<A...>;
};
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...) noexcept> : MemberTraits<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...) const noexcept> : MemberTraits<R (C::*)(A...)> {};

template <class A> using Stored = std::remove_cvref_t<A>;
template <class A>
constexpr bool kIsByRef = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

// The name, optional flag and declared default of one parameter.
struct ParamDecl {
    std::u16string name;
    bool optional = false;
    Variant defaultValue = Variant::Missing();
};
[[nodiscard]] inline ParamDecl Param(std::u16string name) {
    return {std::move(name)};
}
[[nodiscard]] inline ParamDecl Opt(std::u16string name, Variant defaultValue = Variant::Missing()) {
    return {std::move(name), true, std::move(defaultValue)};
}

// An argument that cannot be taken; Invoke reports it with the argument's position.
struct ArgumentError {
    HRESULT hr;
    int32_t number;
    int32_t index;
};

// The arguments of one call as the member's thunk takes them.
class CallFrame {
public:
    CallFrame(const MemberInfo& member, std::span<Variant> args) : m_member(member), m_args(args) {}

    template <class T> [[nodiscard]] T Take(size_t index) const {
        const ParamInfo& param = m_member.params[index];
        const bool given = index < m_args.size() && !m_args[index].IsMissing();
        try {
            if (given) return ArgTraits<T>::From(m_args[index]);
            if (!param.optional)
                throw ArgumentError{DISP_E_PARAMNOTOPTIONAL, core::kErrArgumentNotOptional, int32_t(index)};
            if (!param.defaultValue.IsMissing()) return ArgTraits<T>::From(param.defaultValue);
            if constexpr (std::is_same_v<T, Variant>)
                return Variant::Missing();
            else
                return T{};
        } catch (const core::RuntimeError& e) {
            HRESULT hr = e.number == core::kErrOverflow ? DISP_E_OVERFLOW : DISP_E_TYPEMISMATCH;
            throw ArgumentError{hr, e.number, int32_t(index)};
        }
    }

    // A value the member left as it was leaves the caller's variant, and its type, alone.
    // Otherwise the value moves over: the call is done with it.
    template <class T> void WriteBack(size_t index, T& value) const {
        if (index >= m_args.size() || m_args[index].Type() != VarType::ByRef) return;
        Variant& target = m_args[index].Target();
        if constexpr (std::equality_comparable<T>) {
            if (Unchanged(target, value)) return;
        }
        target = ArgTraits<T>::To(std::move(value));
    }

private:
    template <class T> static bool Unchanged(const Variant& target, const T& value) {
        // NOTE: a text is compared where it is kept; converting the caller's copy of a
        // 90 MB data string out for the comparison took a fifth of GetPLGData.
        if constexpr (std::is_same_v<T, std::u16string>)
            if (const std::u16string* text = target.StringIf()) return *text == value;
        try {
            return ArgTraits<T>::From(target) == value;
        } catch (const core::RuntimeError&) {
            return false; // the caller's variant no longer converts: the member's value replaces it
        }
    }

    const MemberInfo& m_member;
    std::span<Variant> m_args;
};

namespace detail {

// A by-value parameter takes its argument over (a long string is not copied again); a
// by-reference one gets the stored value, which is written back afterwards.
template <class A, class V> decltype(auto) Pass(V& value) {
    if constexpr (std::is_lvalue_reference_v<A>)
        return (value);
    else
        return std::move(value);
}

template <auto Fn, size_t... I> Variant Call(Dispatch& self, CallFrame& frame, std::index_sequence<I...>) {
    using Traits = MemberTraits<decltype(Fn)>;
    using Args = typename Traits::Args;
    using R = typename Traits::Result;
    std::tuple<Stored<std::tuple_element_t<I, Args>>...> values{
        frame.Take<Stored<std::tuple_element_t<I, Args>>>(I)...};
    auto writeBack = [&] {
        ((kIsByRef<std::tuple_element_t<I, Args>> ? frame.WriteBack(I, std::get<I>(values)) : void()), ...);
    };
    auto& object = static_cast<typename Traits::Class&>(self);
    // The values are written back once, after the member returned or raised.
    Variant result;
    try {
        if constexpr (std::is_void_v<R>)
            (object.*Fn)(Pass<std::tuple_element_t<I, Args>>(std::get<I>(values))...);
        else
            result = ArgTraits<Stored<R>>::To(
                (object.*Fn)(Pass<std::tuple_element_t<I, Args>>(std::get<I>(values))...));
    } catch (...) {
        writeBack();
        throw;
    }
    writeBack();
    return result;
}

template <auto Fn> Variant Thunk(Dispatch& self, CallFrame& frame) {
    using Args = typename MemberTraits<decltype(Fn)>::Args;
    return Call<Fn>(self, frame, std::make_index_sequence<std::tuple_size_v<Args>>{});
}

template <class Args, size_t N, size_t... I>
std::vector<ParamInfo> Params(std::array<ParamDecl, N>& decls, std::index_sequence<I...>) {
    [[maybe_unused]] auto one = [&]<class A>(size_t i, std::type_identity<A>) {
        ParamDecl decl;
        if constexpr (N != 0) decl = std::move(decls[i]);
        return ParamInfo{std::move(decl.name), ArgTraits<Stored<A>>::kType, kIsByRef<A>, decl.optional,
                         std::move(decl.defaultValue)};
    };
    return {one(I, std::type_identity<std::tuple_element_t<I, Args>>{})...};
}

template <class Args, class... S> std::vector<ParamInfo> ParamsOf(S&&... decls) {
    constexpr size_t kArity = std::tuple_size_v<Args>;
    static_assert(sizeof...(S) == 0 || sizeof...(S) == kArity, "give one declaration per parameter, or none");
    std::array<ParamDecl, sizeof...(S)> array{ParamDecl(std::forward<S>(decls))...};
    return Params<Args>(array, std::make_index_sequence<kArity>{});
}

template <class R> constexpr VarType ResultType() {
    if constexpr (std::is_void_v<R>)
        return VarType::Empty;
    else
        return ArgTraits<Stored<R>>::kType;
}

template <auto Fn, class... S>
MemberInfo Member(MemberKind kind, std::u16string name, DISPID id, S&&... decls) {
    using Traits = MemberTraits<decltype(Fn)>;
    static_assert(std::is_base_of_v<Dispatch, typename Traits::Class>, "members belong to a Dispatch class");
    return MemberInfo{std::move(name),
                      id,
                      kind,
                      ParamsOf<typename Traits::Args>(std::forward<S>(decls)...),
                      ResultType<typename Traits::Result>(),
                      &Thunk<Fn>};
}

} // namespace detail

template <auto Fn, class... S> [[nodiscard]] MemberInfo Method(std::u16string name, DISPID id, S&&... decls) {
    return detail::Member<Fn>(MemberKind::Method, std::move(name), id, std::forward<S>(decls)...);
}
template <auto Fn, class... S>
[[nodiscard]] MemberInfo PropertyGet(std::u16string name, DISPID id, S&&... decls) {
    return detail::Member<Fn>(MemberKind::Get, std::move(name), id, std::forward<S>(decls)...);
}
template <auto Fn, class... S>
[[nodiscard]] MemberInfo PropertyLet(std::u16string name, DISPID id, S&&... decls) {
    return detail::Member<Fn>(MemberKind::Let, std::move(name), id, std::forward<S>(decls)...);
}
template <auto Fn, class... S>
[[nodiscard]] MemberInfo PropertySet(std::u16string name, DISPID id, S&&... decls) {
    return detail::Member<Fn>(MemberKind::Set, std::move(name), id, std::forward<S>(decls)...);
}

// One tag per typed sink member: how a raiser finds the event's entry.
template <auto Fn> [[nodiscard]] const void* EventKey() {
    static const char tag = 0;
    return &tag;
}

// An event, declared by the typed sink member that receives it.
template <auto Fn, class... S> [[nodiscard]] EventInfo Event(std::u16string name, DISPID id, S&&... decls) {
    using Traits = MemberTraits<decltype(Fn)>;
    static_assert(std::is_void_v<typename Traits::Result>, "event sink members return nothing");
    return EventInfo{std::move(name), id, detail::ParamsOf<typename Traits::Args>(std::forward<S>(decls)...),
                     EventKey<Fn>()};
}

} // namespace ole
