/*
 * Turns a hook error code into a raised runtime error with a number, a source and a text.
 * RaiseHookError combines the text from Description with the module name, which is looked up on
 * first use and then kept.
 */
#include "hook/HookErrors.h"

#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"

#include <dlfcn.h>
#include <string_view>

namespace hook {

namespace {

std::u16string_view Description(HookError code) {
    switch (code) {
    case kErrHookBroken:
        return u"Нещо не се получава както трябва";
    case kErrAlreadyHooked:
        return u"Това вече е прихванато";
    case kErrNotAWindow:
        return u"Има проблем с този прозорец";
    case kErrForeignWindow:
        return u"Не може да се прихване външен прозорец";
    case kErrTooManyTimers:
        return u"No more than 10 timers allowed per class";
    case kErrCantCreateTimer:
        return u"Can't create system timer";
    }
    return {};
}

// The function's own address tells dladdr which module to report. The name is cut at its first
// dot, so "/lib/abc.so.1" gives "abc"; a failed lookup gives the fixed name.
std::u16string FindModuleName() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&FindModuleName), &info) || !info.dli_fname) return u"TarnTm";
    std::string_view path = info.dli_fname;
    if (auto slash = path.rfind('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    if (auto dot = path.find('.'); dot != std::string_view::npos) path = path.substr(0, dot);
    return core::Utf8ToWide(path);
}

} // namespace

const std::u16string& ModuleName() {
    static const std::u16string name = FindModuleName();
    return name;
}

void RaiseHookError(HookError code) {
    // Code 13081 is hexadecimal 3319, so it is raised as 0x80043319.
    core::Raise(RaisedNumber(code), ModuleName() + u".WindowProc", std::u16string(Description(code)));
}

} // namespace hook
