/*
 * Writes the log lines and turns a value into the text they show, with objects and arrays reduced
 * to a word instead of their contents.
 */
#include "demo/DemoLog.h"

#include "platform/core/CodePage.h"
#include "platform/ole/Dispatch.h"

#include <cstdio>

namespace demo {

void DemoLog::Line(std::string_view kind, std::u16string_view text) const {
    if (!m_enabled) return;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start);
    // A string_view need not end in a zero, so the kind is printed with its length; the converted
    // text lives until printf returns.
    std::printf("%lld %.*s %s\n", static_cast<long long>(ms.count()), int(kind.size()), kind.data(),
                core::WideToUtf8(text).c_str());
    std::fflush(stdout);
}

std::u16string FormatValue(const ole::Variant& value) {
    const ole::Variant& v = value.Deref();
    switch (v.Type()) {
    case ole::VarType::Empty:
        return u"Empty";
    case ole::VarType::Null:
        return u"Null";
    case ole::VarType::Missing:
        return u"Missing";
    case ole::VarType::String:
        return u"\"" + v.ToString() + u"\"";
    case ole::VarType::Object:
        return v.ToObject() ? u"(object)" : u"Nothing";
    case ole::VarType::Rect: {
        const RECT r = v.ToRect();
        return u"(" + ole::Variant(r.Left).ToString() + u", " + ole::Variant(r.Top).ToString() + u", " +
               ole::Variant(r.Right).ToString() + u", " + ole::Variant(r.Bottom).ToString() + u")";
    }
    default:
        // No case above catches arrays, so they are sorted out here before ToString is tried.
        if (v.IsArray()) return u"(array)";
        return v.ToString();
    }
}

} // namespace demo
