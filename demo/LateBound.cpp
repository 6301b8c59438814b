/*
 * Sends every access to one object through Invoke, which the four public calls reach with
 * different dispatch flags. Describe writes the call in source form before it is made, and Invoke
 * adds the result or the error to that text.
 */
#include "demo/LateBound.h"

#include "platform/core/CodePage.h"

#include <string>

namespace demo {

namespace {

// How a call reads in the log: "FileName", "FileName = x", "FileRead()", "SelectElement(3)".
std::u16string Describe(ole::MemberId member, uint16_t flags, const std::vector<ole::Variant>& args) {
    std::u16string text(member.name);
    const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    // The last argument of a put is the new value, so it is left out of the parentheses: Item with
    // the arguments 3 and x reads Item(3) = x. A put must therefore bring at least one argument.
    const size_t listed = put ? args.size() - 1 : args.size();
    if (flags == DISPATCH_METHOD || listed > 0) {
        text += u"(";
        for (size_t i = 0; i < listed; ++i)
            text += (i ? u", " : u"") + FormatValue(args[i]);
        text += u")";
    }
    if (put) text += u" = " + FormatValue(args.back());
    return text;
}

} // namespace

ole::Variant LateBound::Get(ole::MemberId member, std::vector<ole::Variant> args) const {
    return Invoke(member, DISPATCH_PROPERTYGET, std::move(args));
}

void LateBound::Let(ole::MemberId member, ole::Variant value) const {
    Invoke(member, DISPATCH_PROPERTYPUT, {std::move(value)});
}

void LateBound::Set(ole::MemberId member, ole::Variant object) const {
    Invoke(member, DISPATCH_PROPERTYPUTREF, {std::move(object)});
}

ole::Variant LateBound::Call(ole::MemberId member, std::vector<ole::Variant> args) const {
    return Invoke(member, DISPATCH_METHOD, std::move(args));
}

ole::Variant LateBound::Invoke(ole::MemberId member, uint16_t flags, std::vector<ole::Variant> args) const {
    // Described now, because the arguments are moved into the call below; the text stays empty
    // when the log is off.
    const std::u16string call = m_log->Enabled() ? Describe(member, flags, args) : std::u16string();
    try {
        ole::Variant result = ole::CallMember(m_object.Get(), member.id, flags, std::move(args));
        const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
        m_log->Line("call", put ? call : call + u" -> " + FormatValue(result));
        return result;
    } catch (const core::RuntimeError& e) {
        // Exceptions of other types pass through without a line.
        m_log->Line("call", call + u" failed: error " + core::Utf8ToWide(std::to_string(e.number)) + u" " +
                                e.description);
        throw;
    }
}

} // namespace demo
