#pragma once
// Errors at the automation boundary. Inside C++ a numbered error is a core::RuntimeError;
// across Invoke and the C entry point it is an HRESULT plus an ErrorInfo the caller reads.
// A run-time error number n travels as 0x800A0000 | n; a number that already is an
// HRESULT (the high bit set, such as 0x80040000 + code) travels as it is.
#include "platform/core/RuntimeError.h"
#include "platform/ole/Types.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ole {

// Numbers the automation runtime adds to core's list.
enum : int32_t {
    kErrOutOfMemory = 7,
    kErrCantCreateObject = 429,
    kErrWrongArgumentCount = 450,
};

[[nodiscard]] HRESULT HResultFromNumber(int32_t number) noexcept;
// The number a host sees for a failed call: the low word for 0x800A.... codes, else the code.
[[nodiscard]] int32_t NumberFromHResult(HRESULT hr) noexcept;

struct ErrorInfo {
    HRESULT hr = S_OK; // what the call returned; DISP_E_EXCEPTION when the member raised
    int32_t number = 0;
    std::u16string source;
    std::u16string description;
    int32_t argIndex = -1; // zero-based position of the argument at fault, -1 for none

    [[nodiscard]] static ErrorInfo FromRuntimeError(const core::RuntimeError& e);
    // An error of the boundary itself (unknown member, bad argument ...).
    [[nodiscard]] static ErrorInfo Boundary(HRESULT hr, int32_t number, std::u16string description = {},
                                            int32_t argIndex = -1);
    // The code that names the error: the member's own for a raised error, else hr.
    [[nodiscard]] HRESULT Code() const noexcept;
    [[nodiscard]] core::RuntimeError ToRuntimeError() const;
};

// The last stop for an error nobody can return to (a failing event handler): the
// host installs its hook; by default the error is written to stderr.
using ErrorHook = std::function<void(const core::RuntimeError&)>;
void SetErrorHook(ErrorHook hook);
void ReportError(const core::RuntimeError& error) noexcept;
// What the exception being handled means at the boundary (call only inside a catch).
[[nodiscard]] ErrorInfo CurrentExceptionInfo() noexcept;
void ReportCurrentException() noexcept;

} // namespace ole
