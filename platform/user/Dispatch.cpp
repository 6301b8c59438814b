/*
 * Calls window procedures and timer callbacks so that no C++ exception leaves them, and turns
 * procedures into LONG-sized tokens and back. SendMessageA takes the procedure from the window and
 * CallWindowProcA from its caller, as a token or a pointer; both go through CallProcGuarded, which
 * reports an exception as text and answers 0. Tokens index a table that only grows, so a token
 * stays valid once given out.
 */
#include "platform/user/Dispatch.h"

#include "platform/core/RuntimeError.h"
#include "platform/user/Desktop.h"
#include "platform/user/User.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace user {

namespace {

ErrorHook& Hook() {
    static ErrorHook hook;
    return hook;
}

// Tokens are 0xFFFF0000 | index: as LONG they are negative, and widened to a pointer
// they land in the kernel half of the address space, so no procedure address is one.
constexpr uint32_t kTokenBase = 0xFFFF0000u;
std::vector<WNDPROC>& Tokens() {
    static std::vector<WNDPROC> tokens;
    return tokens;
}

std::string Describe(const std::exception_ptr& error) {
    // Rethrowing is how the stored exception gets its type back; the RuntimeError handler comes
    // first so that its number is kept.
    try {
        std::rethrow_exception(error);
    } catch (const core::RuntimeError& e) {
        return "run-time error " + std::to_string(e.number) + ": " + e.what();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

void ReportError(const std::string& what) {
    if (Hook()) {
        try {
            Hook()(what);
            return;
        } catch (...) {
            // A failing hook falls back to the default report.
        }
    }
    std::fprintf(stderr, "tarnplat: %s\n", what.c_str());
}

LRESULT CallProcGuarded(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    try {
        return proc(hwnd, msg, wParam, lParam);
    } catch (...) {
        ReportError("window procedure, message " + std::to_string(msg) + ": " +
                    Describe(std::current_exception()));
        return 0;
    }
}

void CallTimerGuarded(TIMERPROC proc, HWND hwnd, UINT_PTR id, DWORD time) {
    try {
        proc(hwnd, 0x0113, id, time);
    } catch (...) {
        ReportError("timer callback " + std::to_string(id) + ": " + Describe(std::current_exception()));
    }
}

bool IsProcToken(LONG value) {
    uint32_t v = uint32_t(value);
    // The base itself is not a token, as numbering starts at 1: with two procedures registered,
    // 0xFFFF0001 and 0xFFFF0002 pass and 0xFFFF0003 does not.
    return v > kTokenBase && v - kTokenBase <= Tokens().size();
}

WNDPROC ResolveProc(LONG_PTR value) {
    if (value < 0) {
        // Negative values are never user-space addresses: a token or nothing.
        if (value < INT32_MIN || !IsProcToken(LONG(value))) return nullptr;
        return Tokens()[uint32_t(value) - kTokenBase - 1];
    }
    // Other values are taken as the address itself; 0 becomes a null procedure, for which
    // CallProcGuarded answers 0.
    return reinterpret_cast<WNDPROC>(value);
}

void SetErrorHook(ErrorHook hook) {
    Hook() = std::move(hook);
}

} // namespace user

LONG WndProcToken(WNDPROC proc) {
    if (!proc) return 0;
    auto& tokens = user::Tokens();
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i] == proc) return LONG(user::kTokenBase + uint32_t(i) + 1);
    tokens.push_back(proc);
    // After the push the size equals the new index plus one, the same numbering as in the search
    // above.
    return LONG(user::kTokenBase + uint32_t(tokens.size()));
}

LRESULT CallWindowProcA(LONG_PTR previous, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return user::CallProcGuarded(user::ResolveProc(previous), hwnd, msg, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC previous, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return user::CallProcGuarded(previous, hwnd, msg, wParam, lParam);
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    user::Window* w = user::Desktop::Get().Find(hwnd);
    if (!w) return 0;
    // The procedure is copied out for the call and w is not touched afterwards, since the handler
    // may destroy the window.
    return user::CallProcGuarded(w->proc, hwnd, msg, wParam, lParam);
}

void SetLastError(DWORD error) {
    user::Desktop::Get().lastError = error;
}
DWORD GetLastError() {
    return user::Desktop::Get().lastError;
}
