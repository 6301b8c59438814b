/*
 * Converts between the tagged C struct TarnVariant and Variant, and implements the C functions
 * that fill, read and clear such structs and arrays. FromC copies values in and ToC copies them
 * out. A filled TarnVariant owns its text, its object reference or its array, and TarnVariantClear
 * gives that up according to the type tag. The functions that replace a value clear the old one
 * first, so a TarnVariant must be initialised before it is handed to them.
 */
#include "platform/ole/CVariant.h"

#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/Array.h"
#include "platform/ole/Dispatch.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace ole {

namespace {

// Limits the by-reference links FromCAt follows: a chain of eight links to a value converts, a
// ninth raises. A variant that refers to itself therefore ends in an error, not in endless
// recursion.
constexpr int kMaxRefDepth = 8;

// malloc'ed, so C callers may also free the text of a variant they take apart.
char* CopyText(const char* text, size_t length) {
    // The extra byte holds the terminator, so an empty text still gets a block of its own.
    char* copy = static_cast<char*>(std::malloc(length + 1));
    if (!copy) throw std::bad_alloc();
    if (length) std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

Variant FromCAt(const TarnVariant& v, int depth) {
    switch (v.type) {
    case TARN_VT_EMPTY:
        return Variant();
    case TARN_VT_NULL:
        return Variant::Null();
    case TARN_VT_MISSING:
        return Variant::Missing();
    case TARN_VT_BOOL:
        // Non-zero counts as true on the way in; ToC writes true as -1.
        return Variant(v.u.boolVal != 0);
    case TARN_VT_UI1:
        return Variant(v.u.bVal);
    case TARN_VT_I2:
        return Variant(v.u.iVal);
    case TARN_VT_I4:
        return Variant(v.u.lVal);
    case TARN_VT_R4:
        return Variant(v.u.fltVal);
    case TARN_VT_R8:
        return Variant(v.u.dblVal);
    case TARN_VT_STRING:
        // A null text pointer is taken as an empty string, whatever the length says.
        return Variant(v.u.str.utf8 ? core::Utf8ToWide(std::string_view(v.u.str.utf8, v.u.str.length)) : u"");
    case TARN_VT_OBJECT:
        return Variant(Ref<Dispatch>(FromC(v.u.obj)));
    case TARN_VT_RECT:
        return Variant(RECT{v.u.rect.Left, v.u.rect.Top, v.u.rect.Right, v.u.rect.Bottom});
    case TARN_VT_ARRAY:
        if (!v.u.array) core::Raise(core::kErrTypeMismatch);
        // Copies the array, so the C side still owns, and must free, its own.
        return Variant(*reinterpret_cast<const Array*>(v.u.array));
    case TARN_VT_BYREF:
        if (!v.u.ref || depth >= kMaxRefDepth) core::Raise(core::kErrTypeMismatch);
        return FromCAt(*v.u.ref, depth + 1);
    default:
        core::Raise(core::kErrTypeMismatch);
    }
}

} // namespace

Variant FromC(const TarnVariant& v) {
    return FromCAt(v, 0);
}

// The result is built in a local and stored at the end, so when a conversion raises, out is left
// cleared rather than half filled.
void ToC(const Variant& value, TarnVariant* out) {
    TarnVariantClear(out);
    const Variant& v = value.Deref();
    TarnVariant c{};
    switch (v.Type()) {
    case VarType::Empty:
        c.type = TARN_VT_EMPTY;
        break;
    case VarType::Null:
        c.type = TARN_VT_NULL;
        break;
    case VarType::Missing:
        c.type = TARN_VT_MISSING;
        break;
    case VarType::Boolean:
        c.type = TARN_VT_BOOL, c.u.boolVal = v.ToBool() ? -1 : 0;
        break;
    case VarType::Byte:
        c.type = TARN_VT_UI1, c.u.bVal = v.ToByte();
        break;
    case VarType::Integer:
        c.type = TARN_VT_I2, c.u.iVal = v.ToInt16();
        break;
    case VarType::Long:
        c.type = TARN_VT_I4, c.u.lVal = v.ToInt32();
        break;
    case VarType::Single:
        c.type = TARN_VT_R4, c.u.fltVal = v.ToSingle();
        break;
    case VarType::Double:
        c.type = TARN_VT_R8, c.u.dblVal = v.ToDouble();
        break;
    case VarType::String: {
        std::string text = core::WideToUtf8(v.ToString());
        c.type = TARN_VT_STRING;
        c.u.str.utf8 = CopyText(text.data(), text.size());
        // Counts UTF-8 bytes without the terminator: a text of the single character U+00E9 has
        // length 2 and occupies 3 bytes.
        c.u.str.length = uint32_t(text.size());
        break;
    }
    case VarType::Object: {
        Dispatch* object = v.ToObject().Get();
        // This reference belongs to the C variant; TarnVariantClear releases it.
        if (object) object->AddRef();
        c.type = TARN_VT_OBJECT, c.u.obj = ToC(object);
        break;
    }
    case VarType::Rect: {
        RECT r = v.ToRect();
        c.type = TARN_VT_RECT, c.u.rect = TarnRect{r.Left, r.Top, r.Right, r.Bottom};
        break;
    }
    case VarType::Array:
        c.type = TARN_VT_ARRAY, c.u.array = reinterpret_cast<TarnArray*>(new Array(v.ToArray()));
        break;
    default:
        core::Raise(core::kErrTypeMismatch); // a reference left dangling in a cycle
    }
    *out = c;
}

} // namespace ole

using ole::FromC;

extern "C" {

// Overwrites the struct without releasing anything, so it suits fresh storage; a variant already
// in use goes through TarnVariantClear.
void TarnVariantInit(TarnVariant* v) {
    if (v) *v = TarnVariant{};
}

// Resets the struct after releasing its contents, so a second call finds nothing to release. A
// by-reference variant doesn't own its target, which is left alone.
void TarnVariantClear(TarnVariant* v) {
    if (!v) return;
    switch (v->type) {
    case TARN_VT_STRING:
        std::free(v->u.str.utf8);
        break;
    case TARN_VT_OBJECT:
        if (v->u.obj) FromC(v->u.obj)->Release();
        break;
    case TARN_VT_ARRAY:
        delete reinterpret_cast<ole::Array*>(v->u.array);
        break;
    default:
        break;
    }
    *v = TarnVariant{};
}

// A negative length means utf8 ends at its terminator; otherwise exactly length bytes are taken
// and no terminator is needed. Null with a zero or negative length stores an empty text.
TarnResult TarnVariantSetString(TarnVariant* v, const char* utf8, int32_t length) {
    if (!v || (!utf8 && length > 0)) return E_POINTER;
    size_t size = length < 0 ? (utf8 ? std::strlen(utf8) : 0) : size_t(length);
    char* copy = static_cast<char*>(std::malloc(size + 1));
    if (!copy) return E_OUTOFMEMORY;
    // utf8 may be null when size is 0, and memcpy must not be given a null pointer.
    if (size) std::memcpy(copy, utf8, size);
    copy[size] = 0;
    // Cleared only after the copy exists: utf8 may point into v's own text, and a failed
    // allocation leaves v as it was.
    TarnVariantClear(v);
    v->type = TARN_VT_STRING;
    v->u.str.utf8 = copy;
    v->u.str.length = uint32_t(size);
    return S_OK;
}

// Adds a reference of its own, so the caller keeps the one it has. A null obj is stored as an
// object variant that holds nothing.
void TarnVariantSetObject(TarnVariant* v, TarnObject* obj) {
    if (!v) return;
    if (obj) FromC(obj)->AddRef(); // before the clear, which may release the same object
    TarnVariantClear(v);
    v->type = TARN_VT_OBJECT;
    v->u.obj = obj;
}

// Takes the array over without copying it: TarnVariantClear will delete it, so the caller must not
// free it too.
void TarnVariantSetArray(TarnVariant* v, TarnArray* array) {
    if (!v) return;
    TarnVariantClear(v);
    v->type = TARN_VT_ARRAY;
    v->u.array = array;
}

TarnArray* TarnArrayNewPoints(int32_t lowerBound, const TarnPoint* points, uint32_t count) {
    if (!points && count) return nullptr;
    // C++ exceptions must not reach a C caller, so a failed allocation comes back as null.
    try {
        std::vector<POINTAPI> copy(count);
        for (uint32_t i = 0; i < count; ++i)
            copy[i] = POINTAPI{points[i].X, points[i].Y};
        return reinterpret_cast<TarnArray*>(
            new ole::Array(ole::Array::OfPoints(std::move(copy), lowerBound)));
    } catch (...) {
        return nullptr;
    }
}

// The elements start out Empty; lower bound 1 and count 3 give indexes 1 to 3.
TarnArray* TarnArrayNewVariants(int32_t lowerBound, uint32_t count) {
    try {
        std::vector<ole::Variant> items(count);
        return reinterpret_cast<TarnArray*>(
            new ole::Array(ole::Array::OfVariants(std::move(items), lowerBound)));
    } catch (...) {
        return nullptr;
    }
}

void TarnArrayFree(TarnArray* array) {
    delete reinterpret_cast<ole::Array*>(array);
}

TarnResult TarnArrayInfo(const TarnArray* array, int32_t* holdsPoints, int32_t* lowerBound, uint32_t* count) {
    const auto* a = reinterpret_cast<const ole::Array*>(array);
    // Only the array is required; a null output pointer skips that value.
    if (!a) return E_POINTER;
    if (holdsPoints) *holdsPoints = a->HoldsPoints() ? 1 : 0;
    if (lowerBound) *lowerBound = a->LowerBound();
    if (count) *count = uint32_t(a->Count());
    return S_OK;
}

// Returns the full number of points, not the number copied: with 5 points and capacity 3 it fills
// 3 and returns 5. A null out with capacity 0 just asks for the size; -1 means a null array, one
// of Variants, or a null out with a capacity.
int32_t TarnArrayGetPoints(const TarnArray* array, TarnPoint* out, uint32_t capacity) {
    const auto* a = reinterpret_cast<const ole::Array*>(array);
    if (!a || !a->HoldsPoints() || (!out && capacity)) return -1;
    const std::vector<POINTAPI>& points = a->Points();
    for (uint32_t i = 0; i < capacity && i < points.size(); ++i)
        out[i] = TarnPoint{points[i].X, points[i].Y};
    return int32_t(points.size());
}

TarnResult TarnArrayGetVariant(const TarnArray* array, int32_t index, TarnVariant* out) {
    auto* a = reinterpret_cast<ole::Array*>(const_cast<TarnArray*>(array));
    if (!a || !out) return E_POINTER;
    try {
        // A bad index or an array of points raises in VariantAt, before ToC clears out, so out
        // then keeps its old value.
        ole::ToC(a->VariantAt(index), out);
        return S_OK;
    } catch (...) {
        return E_INVALIDARG;
    }
}

TarnResult TarnArraySetVariant(TarnArray* array, int32_t index, const TarnVariant* value) {
    auto* a = reinterpret_cast<ole::Array*>(array);
    if (!a || !value) return E_POINTER;
    try {
        // Stores a copy, so the caller still has to clear value. If the conversion raises, the
        // element is unchanged.
        a->VariantAt(index) = ole::FromC(*value);
        return S_OK;
    } catch (...) {
        return E_INVALIDARG;
    }
}

} // extern "C"
