#pragma once
// The library's numbered errors. They are raised as 0x80040000 + code (the object
// error range), with the library's module name and ".WindowProc" as their source.
#include <cstdint>
#include <string>

namespace hook {

enum HookError : int32_t {
    kErrHookBroken = 13081,
    kErrAlreadyHooked = 13082,
    kErrNotAWindow = 13083,
    kErrForeignWindow = 13084,
    kErrTooManyTimers = 13651,
    kErrCantCreateTimer = 13652,
};

[[nodiscard]] constexpr int32_t RaisedNumber(int32_t code) {
    return static_cast<int32_t>(0x80040000u + code);
}

// The file name of the module that holds this code, without folder and extension.
[[nodiscard]] const std::u16string& ModuleName();

[[noreturn]] void RaiseHookError(HookError code);

} // namespace hook
