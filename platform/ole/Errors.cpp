/*
 * Translates between run-time error numbers, HRESULTs and C++ exceptions, with ErrorInfo as the
 * common form. CurrentExceptionInfo classifies the exception in flight, ToRuntimeError makes it
 * throwable again, and ReportError delivers it to the hook or stderr when there is no caller to
 * return it to.
 */
#include "platform/ole/Errors.h"

#include "platform/core/CodePage.h"

#include <cstdio>
#include <exception>
#include <new>

namespace ole {

namespace {

constexpr uint32_t kControlFacility = 0x800A0000;

ErrorHook& Hook() {
    static ErrorHook hook;
    return hook;
}

} // namespace

HRESULT HResultFromNumber(int32_t number) noexcept {
    // Number 450 becomes 0x800A01C2, while a negative number is already an HRESULT and passes
    // unchanged.
    if (number < 0) return number;
    return HRESULT(kControlFacility | (uint32_t(number) & 0xFFFF));
}

int32_t NumberFromHResult(HRESULT hr) noexcept {
    if ((uint32_t(hr) & 0xFFFF0000) == kControlFacility) return int32_t(uint32_t(hr) & 0xFFFF);
    return hr;
}

ErrorInfo ErrorInfo::FromRuntimeError(const core::RuntimeError& e) {
    ErrorInfo info;
    info.hr = DISP_E_EXCEPTION;
    info.number = e.number;
    info.source = e.source;
    info.description = e.description;
    return info;
}

ErrorInfo ErrorInfo::Boundary(HRESULT hr, int32_t number, std::u16string description, int32_t argIndex) {
    ErrorInfo info;
    info.hr = hr;
    info.number = number;
    info.description =
        description.empty() ? std::u16string(core::StandardMessage(number)) : std::move(description);
    info.argIndex = argIndex;
    return info;
}

HRESULT ErrorInfo::Code() const noexcept {
    // DISP_E_EXCEPTION only says that the member raised, so the code is built from number: 13
    // gives 0x800A000D.
    return hr == DISP_E_EXCEPTION ? HResultFromNumber(number) : hr;
}

core::RuntimeError ErrorInfo::ToRuntimeError() const {
    return core::RuntimeError(number, source, description);
}

void SetErrorHook(ErrorHook hook) {
    Hook() = std::move(hook);
}

void ReportError(const core::RuntimeError& error) noexcept {
    try {
        // An installed hook replaces the stderr output; setting an empty one brings it back.
        if (Hook()) {
            Hook()(error);
            return;
        }
        std::fprintf(stderr, "unhandled %s (source: %s)\n", error.what(),
                     core::WideToUtf8(error.source).c_str());
    } catch (...) {
        // A failing hook must not take the program down either.
        std::fputs("unhandled error (the error hook failed)\n", stderr);
    }
}

ErrorInfo CurrentExceptionInfo() noexcept {
    try {
        try {
            // Rethrows the current exception so the handlers can sort it by type; with none in
            // flight this would terminate the process. The bad_alloc handler must precede that of
            // std::exception, its base. The outer try is needed because an exception thrown inside
            // one handler is not caught by its siblings.
            throw;
        } catch (const core::RuntimeError& e) {
            return ErrorInfo::FromRuntimeError(e);
        } catch (const std::bad_alloc&) {
            return ErrorInfo::Boundary(E_OUTOFMEMORY, kErrOutOfMemory, u"Out of memory");
        } catch (const std::exception& e) {
            return ErrorInfo::Boundary(E_FAIL, E_FAIL, core::Utf8ToWide(e.what()));
        } catch (...) {
            return ErrorInfo::Boundary(E_UNEXPECTED, E_UNEXPECTED, u"Unexpected exception");
        }
    } catch (...) {
        ErrorInfo info; // building the description failed: the code alone must do
        info.hr = E_OUTOFMEMORY;
        info.number = kErrOutOfMemory;
        return info;
    }
}

void ReportCurrentException() noexcept {
    try {
        ReportError(CurrentExceptionInfo().ToRuntimeError());
    } catch (...) {
        // Fixed text needs no allocation, so it can still be written when copying the error's
        // strings failed.
        std::fputs("unhandled error\n", stderr);
    }
}

} // namespace ole
