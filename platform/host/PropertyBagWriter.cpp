// The writing half of PropertyBagText.h.
#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/host/Base64.h"
#include "platform/host/PropertyBagText.h"
#include "platform/host/StdFont.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Array.h"

#include <charconv>
#include <cstdio>

namespace host {

namespace {

// Text is built by appending to one string, which WriteBagText or WriteSettingsText creates and
// the Append helpers extend in place. AppendBag writes one line per entry and hands the value to
// AppendValue, which chooses the type word and passes arrays and objects on; array elements come
// back to AppendValue, so nesting is plain recursion. An unsupported value raises in the middle of
// this, and the half-built string is lost with the exception, so a caller gets the whole text or
// none.
constexpr int32_t kErrNotPersistable = 330;

// ASCII only: an accented letter, a space, "=" or "]" forces quotes, so the end of a bare name is
// never in doubt. Parentheses are allowed, so Item(0) stays bare.
bool IsPlainNameChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'.' || c == u'(' || c == u')';
}

bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

void AppendQuoted(std::string& out, std::u16string_view text) {
    out.push_back('"');
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // The length test comes before text[i + 1] is read, so a high half at the very end counts
        // as unpaired.
        bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                    text[i + 1] <= 0xDFFF;
        switch (c) {
        case u'"':
            out += "\\\"";
            continue;
        case u'\\':
            out += "\\\\";
            continue;
        case u'\r':
            out += "\\r";
            continue;
        case u'\n':
            out += "\\n";
            continue;
        case u'\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (pair) {
            out += core::WideToUtf8(text.substr(i, 2));
            // Skips the low half just written; otherwise the next round would add it again as an
            // escape.
            ++i;
        } else if (c < 0x20 || c == 0x7F || IsSurrogate(c)) {
            // Backslash, "u", four digits and the terminating zero need 7 bytes; a 16-bit unit
            // never needs a fifth digit.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(c));
            out += escape;
        } else {
            out += core::WideToUtf8(text.substr(i, 1));
        }
    }
    out.push_back('"');
}

void AppendName(std::string& out, std::u16string_view name) {
    // An empty name is written as "", since a line would otherwise start with the equals sign.
    bool plain = !name.empty();
    for (char16_t c : name)
        plain = plain && IsPlainNameChar(c);
    if (plain)
        out += core::WideToUtf8(name);
    else
        AppendQuoted(out, name);
}

template <class T> void AppendNumber(std::string& out, T value) {
    char buffer[64];
    // Without a format argument to_chars gives the shortest digits that read back exactly,
    // whatever the locale. It writes no terminating zero, hence the append up to result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

void AppendFont(std::string& out, const StdFont& font) {
    out += "Font(Name=";
    // The name is quoted because a comma or parenthesis in it would otherwise look like part of
    // the list.
    AppendQuoted(out, font.Name());
    out += ", Size=";
    AppendNumber(out, font.Size());
    // The explicit std::string makes the chain string concatenation; two char pointers cannot be
    // added.
    out += std::string(", Bold=") + BoolText(font.Bold()) + ", Italic=" + BoolText(font.Italic()) +
           ", Underline=" + BoolText(font.Underline()) + ", Strikethrough=" + BoolText(font.Strikethrough()) +
           ", Charset=";
    AppendNumber(out, font.Charset());
    out += ")";
}

void AppendValue(std::string& out, const ole::Variant& valueIn);

void AppendObject(std::string& out, const ole::Ref<ole::Dispatch>& object) {
    // The null test comes first, so an empty reference is stored as Nothing and does not reach the
    // error below.
    if (!object) {
        out += "Nothing";
    } else if (auto font = ole::RefCast<StdFont>(object)) {
        AppendFont(out, *font);
    } else if (auto picture = ole::RefCast<StdPicture>(object)) {
        out += "Picture " + EncodeBase64(picture->FileBytes());
    } else {
        core::Raise(kErrNotPersistable, u"PropertyBag",
                    u"Illegal parameter. Can't write object because it does not support persistence");
    }
}

// The lower bound is written because the elements don't reveal it; storage is indexed from 0
// whatever the bound. Points carry no type word per element, other elements do. An empty array
// with bound 1 gives "Array 1 ()".
void AppendArray(std::string& out, const ole::Array& array) {
    out += array.HoldsPoints() ? "Points " : "Array ";
    AppendNumber(out, array.LowerBound());
    out += " (";
    for (size_t i = 0; i < array.Count(); ++i) {
        if (i > 0) out += ", ";
        if (array.HoldsPoints()) {
            AppendNumber(out, array.Points()[i].X);
            out.push_back(' ');
            AppendNumber(out, array.Points()[i].Y);
        } else {
            AppendValue(out, array.Variants()[i]);
        }
    }
    out += ")";
}

void AppendValue(std::string& out, const ole::Variant& valueIn) {
    // A variant that refers to another is stored as the value it refers to, not as a reference.
    const ole::Variant& value = valueIn.Deref();
    switch (value.Type()) {
    case ole::VarType::Empty:
        out += "Empty";
        break;
    case ole::VarType::Null:
        out += "Null";
        break;
    case ole::VarType::Missing:
        out += "Missing";
        break;
    case ole::VarType::Boolean:
        out += std::string("Boolean ") + BoolText(value.ToBool());
        break;
    case ole::VarType::Byte:
        out += "Byte ", AppendNumber(out, int(value.ToByte()));
        break;
    case ole::VarType::Integer:
        out += "Integer ", AppendNumber(out, value.ToInt16());
        break;
    case ole::VarType::Long:
        out += "Long ", AppendNumber(out, value.ToInt32());
        break;
    case ole::VarType::Single:
        // The number stays a float here: widened to double first, 0.1 would come out as
        // 0.10000000149011612.
        out += "Single ", AppendNumber(out, value.ToSingle());
        break;
    case ole::VarType::Double:
        out += "Double ", AppendNumber(out, value.ToDouble());
        break;
    case ole::VarType::String:
        out += "String ", AppendQuoted(out, value.ToString());
        break;
    case ole::VarType::Object:
        AppendObject(out, value.ToObject());
        break;
    case ole::VarType::Rect: {
        RECT r = value.ToRect();
        out += "Rect ";
        for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom})
            AppendNumber(out, v), out.push_back(' ');
        // Drops the space the loop leaves after the last number: "Rect 0 0 10 10 " loses its final
        // blank.
        out.pop_back();
        break;
    }
    case ole::VarType::Array:
        AppendArray(out, value.ToArray());
        break;
    default:
        core::Raise(core::kErrTypeMismatch, u"PropertyBag");
    }
}

// Line breaks inside names and strings are escaped, so an entry cannot spill onto a second line.
void AppendBag(std::string& out, const PropertyBag& bag) {
    for (const PropertyBag::Entry& entry : bag.Entries()) {
        AppendName(out, entry.name);
        out += " = ";
        AppendValue(out, entry.value);
        out.push_back('\n');
    }
}

} // namespace

std::string WriteBagText(const PropertyBag& bag) {
    std::string out;
    AppendBag(out, bag);
    return out;
}

std::string WriteSettingsText(const std::vector<BagSection>& sections) {
    std::string out;
    for (const BagSection& section : sections) {
        // Puts a blank line between sections but none before the first: two empty bags A and B
        // give "[A]\n\n[B]\n".
        if (!out.empty()) out.push_back('\n');
        out.push_back('[');
        AppendName(out, section.name);
        out += "]\n";
        AppendBag(out, section.bag);
    }
    return out;
}

} // namespace host
