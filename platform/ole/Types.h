/*
 * Defines the integer types, constants and sign tests that the automation code shares for results,
 * member numbers and kinds of call. An HRESULT is a signed 32-bit number whose top bit marks
 * failure, so FAILED and SUCCEEDED only compare with zero.
 */
#pragma once
// The scalar types and constants of the automation runtime, with the system's values.
#include <cstdint>

using OLE_COLOR = uint32_t;
using DISPID = int32_t;
using HRESULT = int32_t;

// All 16 bits are set, so a bitwise Not turns true into false and back.
constexpr int16_t VARIANT_TRUE = -1;
constexpr int16_t VARIANT_FALSE = 0;

constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_PROPERTYPUT = -3;
constexpr DISPID DISPID_NEWENUM = -4;

// Invoke kinds; a caller may combine DISPATCH_METHOD | DISPATCH_PROPERTYGET when it cannot tell.
constexpr uint16_t DISPATCH_METHOD = 1;
constexpr uint16_t DISPATCH_PROPERTYGET = 2;
constexpr uint16_t DISPATCH_PROPERTYPUT = 4;
constexpr uint16_t DISPATCH_PROPERTYPUTREF = 8;

constexpr HRESULT S_OK = 0;
// Counts as success: SUCCEEDED(1) is true, so telling it from S_OK takes a direct comparison.
constexpr HRESULT S_FALSE = 1;
// The literal is too large for int32_t, hence the cast: 0x80004001 becomes -2147467263, which
// FAILED sees as negative.
constexpr HRESULT E_NOTIMPL = int32_t(0x80004001);
constexpr HRESULT E_NOINTERFACE = int32_t(0x80004002);
constexpr HRESULT E_POINTER = int32_t(0x80004003);
constexpr HRESULT E_FAIL = int32_t(0x80004005);
constexpr HRESULT E_UNEXPECTED = int32_t(0x8000FFFF);
constexpr HRESULT E_OUTOFMEMORY = int32_t(0x8007000E);
constexpr HRESULT E_INVALIDARG = int32_t(0x80070057);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = int32_t(0x80020003);
constexpr HRESULT DISP_E_TYPEMISMATCH = int32_t(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = int32_t(0x80020006);
constexpr HRESULT DISP_E_EXCEPTION = int32_t(0x80020009);
constexpr HRESULT DISP_E_OVERFLOW = int32_t(0x8002000A);
constexpr HRESULT DISP_E_BADPARAMCOUNT = int32_t(0x8002000E);
constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = int32_t(0x8002000F);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = int32_t(0x80040111);

[[nodiscard]] constexpr bool FAILED(HRESULT hr) {
    return hr < 0;
}
[[nodiscard]] constexpr bool SUCCEEDED(HRESULT hr) {
    return hr >= 0;
}
