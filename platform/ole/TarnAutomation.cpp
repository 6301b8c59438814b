// The C entry point. Nothing thrown inside may cross it: every function catches and
// turns what it caught into a result and the thread's last error.
#include "platform/ole/TarnAutomation.h"

#include "platform/core/CodePage.h"
#include "platform/ole/CVariant.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/Enumerator.h"
#include "platform/ole/EventSource.h"

#include <cstdlib>
#include <cstring>

namespace ole {

namespace {

struct LastError {
    HRESULT code = S_OK;
    int32_t number = 0;
    std::string source;
    std::string description;
};
// One record per thread, so a failure on one thread cannot overwrite what another is about to
// read. A successful call leaves it as it was, so a caller checks the result first and reads this
// only after a failure.
thread_local LastError t_lastError;

// The common way out for a failed call: it stores the error for TarnGetLastError and gives back
// the result to return.
HRESULT Fail(const ErrorInfo& info) noexcept {
    try {
        t_lastError = LastError{info.Code(), info.number, core::WideToUtf8(info.source),
                                core::WideToUtf8(info.description)};
    } catch (...) {
        // Converting the texts to UTF-8 can throw, for instance when memory runs out. The code and
        // number are then kept with empty texts, which need no conversion.
        t_lastError = LastError{info.Code(), info.number, {}, {}};
    }
    return info.hr;
}

HRESULT FailCurrentException() noexcept {
    return Fail(CurrentExceptionInfo());
}

HRESULT FailNullObject() noexcept {
    return Fail(ErrorInfo::Boundary(E_POINTER, core::kErrObjectNotSet));
}

// Uses malloc because TarnFreeString releases the copy with free. An empty text still gives a
// one-byte string, so a null pointer here means that memory ran out.
char* CopyOut(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// A late-bound sink that hands each event to a C callback.
class CallbackSink : public Dispatch {
public:
    CallbackSink(TarnEventCallback callback, void* context) : m_callback(callback), m_context(context) {}

    // Copies the arguments to C variants, calls back, then copies by-reference values home. With
    // the arguments 5 and a reference to x, passed[0] holds 5, while passed[1] points at refs[1],
    // which holds a copy of x. Both vectors get their full size at the start, since growing refs
    // would leave those pointers dangling.
    HRESULT Invoke(DISPID id, uint16_t, std::span<Variant> args, Variant*,
                   ErrorInfo* error) noexcept override {
        // passed is what the callback sees; the targets of its by-reference entries live in refs.
        std::vector<TarnVariant> passed(args.size()), refs(args.size());
        HRESULT hr = S_OK;
        try {
            for (size_t i = 0; i < args.size(); ++i) {
                if (args[i].Type() == VarType::ByRef) {
                    ToC(args[i], &refs[i]);
                    passed[i].type = TARN_VT_BYREF;
                    passed[i].u.ref = &refs[i];
                } else {
                    ToC(args[i], &passed[i]);
                }
            }
            hr = m_callback(m_context, id, passed.data(), uint32_t(passed.size()));
            // Runs before the result is looked at, so what the callback wrote reaches the raiser
            // even when it reports failure.
            for (size_t i = 0; i < args.size(); ++i)
                if (args[i].Type() == VarType::ByRef) args[i].Target() = FromC(refs[i]);
            if (FAILED(hr) && error)
                *error = ErrorInfo::Boundary(hr, NumberFromHResult(hr), u"Event handler failed");
        } catch (...) {
            hr = E_FAIL;
            if (error) *error = CurrentExceptionInfo();
        }
        // Reached after success and after an exception alike. Entries not yet filled are still
        // zero, which is TARN_VT_EMPTY. Clearing a by-reference entry of passed leaves its target
        // alone, so refs is cleared separately.
        for (size_t i = 0; i < args.size(); ++i) {
            TarnVariantClear(&passed[i]);
            TarnVariantClear(&refs[i]);
        }
        return hr;
    }

private:
    TarnEventCallback m_callback;
    void* m_context;
};

} // namespace

} // namespace ole

using namespace ole;

extern "C" {

// Detach hands the new object's reference to the caller, who gives it back with TarnRelease.
// Because *out is nulled before the other checks, a failed call never leaves an old pointer there.
TarnResult TarnCreateObject(const char* progId, TarnObject** out) {
    if (!out) return Fail(ErrorInfo::Boundary(E_POINTER, core::kErrInvalidCall));
    *out = nullptr;
    if (!progId) return Fail(ErrorInfo::Boundary(E_INVALIDARG, core::kErrInvalidCall));
    try {
        *out = ToC(CreateObject(core::Utf8ToWide(progId)).Detach());
        return S_OK;
    } catch (...) {
        return FailCurrentException();
    }
}

void TarnAddRef(TarnObject* obj) {
    if (obj) FromC(obj)->AddRef();
}

void TarnRelease(TarnObject* obj) {
    if (obj) FromC(obj)->Release();
}

TarnResult TarnGetIDOfName(TarnObject* obj, const char* name, int32_t* dispid) {
    // Set ahead of the checks, so a null object or name leaves -1 and not a stale number.
    if (dispid) *dispid = DISPID_UNKNOWN;
    if (!obj) return FailNullObject();
    if (!name || !dispid) return Fail(ErrorInfo::Boundary(E_POINTER, core::kErrInvalidCall));
    try {
        HRESULT hr = FromC(obj)->GetIDsOfNames(core::Utf8ToWide(name), *dispid);
        return FAILED(hr) ? Fail(ErrorInfo::Boundary(hr, core::kErrNotSupported)) : hr;
    } catch (...) {
        return FailCurrentException();
    }
}

// Works on copies: values owns the converted arguments, and passed is what the callee gets, with
// by-reference entries pointing into values. For that reason values must not change size once
// passed is being filled.
TarnResult TarnInvoke(TarnObject* obj, int32_t dispid, uint16_t kind, TarnVariant* args, uint32_t argCount,
                      TarnVariant* result) {
    if (!obj) return FailNullObject();
    if (!args && argCount) return Fail(ErrorInfo::Boundary(E_POINTER, core::kErrInvalidCall));
    std::vector<Variant> values, passed;
    // Declared outside the try so that the handler can tell which argument failed to convert: the
    // third one is reported as index 2.
    uint32_t i = 0;
    try {
        values.resize(argCount);
        for (; i < argCount; ++i)
            values[i] = FromC(args[i]);
        for (i = 0; i < argCount; ++i)
            passed.push_back(args[i].type == TARN_VT_BYREF ? Variant::ByRef(values[i]) : values[i]);
    } catch (const core::RuntimeError& e) {
        return Fail(ErrorInfo::Boundary(DISP_E_TYPEMISMATCH, e.number, {}, int32_t(i)));
    } catch (...) {
        return FailCurrentException();
    }
    Variant value;
    ErrorInfo error;
    HRESULT hr = FromC(obj)->Invoke(dispid, kind, passed, &value, &error);
    try {
        // By-reference values go back to the caller before the result is checked, so changes made
        // by a failing member are kept. The result variant, in contrast, is written only on
        // success.
        for (i = 0; i < argCount; ++i)
            if (args[i].type == TARN_VT_BYREF && args[i].u.ref) ToC(values[i], args[i].u.ref);
        if (FAILED(hr)) return Fail(error);
        if (result) ToC(value, result);
        return hr;
    } catch (...) {
        return FailCurrentException();
    }
}

TarnResult TarnEnumNext(TarnObject* enumerator, TarnVariant* item) {
    if (!enumerator) return FailNullObject();
    if (!item) return Fail(ErrorInfo::Boundary(E_POINTER, core::kErrInvalidCall));
    auto* e = dynamic_cast<Enumerator*>(FromC(enumerator));
    if (!e) return Fail(ErrorInfo::Boundary(E_NOINTERFACE, core::kErrNotSupported));
    try {
        Variant next;
        // The end of the items is not an error: item is cleared, S_FALSE is returned and the last
        // error stays untouched.
        if (!e->Next(next)) {
            TarnVariantClear(item);
            return S_FALSE;
        }
        ToC(next, item);
        return S_OK;
    } catch (...) {
        return FailCurrentException();
    }
}

// Reading does not reset the record, so a second call gives the same error again. The two strings
// are fresh copies each time, and the caller frees each of them.
TarnResult TarnGetLastError(int32_t* number, char** source, char** description) {
    if (number) *number = t_lastError.number;
    if (source) *source = CopyOut(t_lastError.source);
    if (description) *description = CopyOut(t_lastError.description);
    return t_lastError.code;
}

void TarnFreeString(char* text) {
    std::free(text);
}

// Wraps the callback in a CallbackSink and returns the cookie that TarnDisconnectEvents needs. The
// context is stored and passed back as given; nothing here frees it, so it must stay valid for as
// long as events can arrive.
TarnResult TarnConnectEvents(TarnObject* source, TarnEventCallback callback, void* context,
                             uint32_t* cookie) {
    if (cookie) *cookie = 0;
    if (!source) return FailNullObject();
    if (!callback || !cookie) return Fail(ErrorInfo::Boundary(E_POINTER, core::kErrInvalidCall));
    try {
        EventSourceBase* events = FromC(source)->Events();
        if (!events) return Fail(ErrorInfo::Boundary(E_NOINTERFACE, core::kErrNotSupported));
        *cookie = events->Connect(MakeRef<CallbackSink>(callback, context));
        return S_OK;
    } catch (...) {
        return FailCurrentException();
    }
}

TarnResult TarnDisconnectEvents(TarnObject* source, uint32_t cookie) {
    if (!source) return FailNullObject();
    EventSourceBase* events = FromC(source)->Events();
    // An object without events and an unknown cookie give the same error.
    if (!events || !events->Disconnect(cookie))
        return Fail(ErrorInfo::Boundary(E_INVALIDARG, core::kErrInvalidCall));
    return S_OK;
}

} // extern "C"
