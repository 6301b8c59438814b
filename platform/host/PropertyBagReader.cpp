// The reading half of PropertyBagText.h: a line-by-line reader with one cursor per
// line. Every refusal is a BagTextError naming the line; nothing else escapes.
#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/host/Base64.h"
#include "platform/host/PropertyBagText.h"
#include "platform/host/StdFont.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Array.h"
#include "platform/ole/TextCompare.h"

#include <charconv>
#include <limits>
#include <optional>

namespace host {

BagTextError::BagTextError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), m_line(line) {}

namespace {

// The outermost value has depth 0 and each array adds one, so a value inside 32 arrays is read and
// one inside 33 is refused. The limit bounds the recursion between ReadValue and ReadArray.
constexpr int kMaxDepth = 32;

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char b = s[i];
        // The top bits of the lead byte tell how many bytes follow: 0xE2 shifted right by 4 is 14,
        // so two more. A stray continuation byte or one from 0xF8 up gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // The sequence's last byte, at i + extra, must lie inside the text; the second term lets a
        // single byte pass at the very end.
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= extra; ++k) {
            unsigned char t = s[i + k];
            if ((t >> 6) != 2) return false;
            // Each following byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
            c = (c << 6) | (t & 0x3F);
        }
        // The smallest value each length may encode. C0 80 decodes to 0, below 0x80, and is
        // refused as overlong.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += size_t(extra) + 1;
    }
    return true;
}

// A reading position in one line. The reading methods skip blanks first and then move past what
// they took, and failures carry the line number. The views they return point into the caller's
// text, so they last no longer than it does.
class LineCursor {
public:
    LineCursor(std::string_view text, int line) : m_text(text), m_line(line) {}

    [[noreturn]] void Fail(const std::string& message) const { throw BagTextError(m_line, message); }

    void SkipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
    }
    [[nodiscard]] bool AtEnd() {
        SkipBlanks();
        return m_pos >= m_text.size();
    }
    // Blanks are skipped even when the character does not match, but nothing else is consumed, so
    // a caller can try one character after another.
    [[nodiscard]] bool Accept(char c) {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    void Expect(char c, const char* what) {
        if (!Accept(c)) Fail(std::string("expected ") + what);
    }
    [[nodiscard]] bool PeekQuote() {
        SkipBlanks();
        return m_pos < m_text.size() && m_text[m_pos] == '"';
    }

    // A run of letters: a value kind, a keyword or a font property.
    [[nodiscard]] std::string_view Word() { return Run(IsLetter); }

    // A token up to the next blank, comma or closing parenthesis.
    [[nodiscard]] std::string_view Token() {
        // An opening parenthesis does not end a token, so a number before one needs a blank
        // between them.
        SkipBlanks();
        size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != ' ' && m_text[m_pos] != '\t' &&
               m_text[m_pos] != ',' && m_text[m_pos] != ')')
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }

    // Integers and floating values alike: the whole token must be the number.
    template <class T> [[nodiscard]] T Number(const char* what) {
        std::string_view token = Token();
        T value{};
        // The number is read without regard to locale, and one too large for T is an error, such
        // as 256 for a byte.
        auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // For "12x" the parse succeeds but stops at the x, so the end must be checked as well.
        if (token.empty() || ec != std::errc() || end != token.data() + token.size())
            Fail(std::string("expected ") + what + ", found \"" + std::string(token) + "\"");
        return value;
    }

    // Text between escapes is copied in whole runs: for a\tb the run "a" is flushed, the tab
    // added, and a new run started at "b".
    [[nodiscard]] std::u16string Quoted() {
        if (!PeekQuote()) Fail("expected a quoted text");
        ++m_pos;
        std::u16string out;
        size_t runStart = m_pos;
        // Runs break just at quotes and backslashes, bytes that do not occur inside a longer UTF-8
        // sequence, so no character is cut in half.
        auto flush = [&] { out += core::Utf8ToWide(m_text.substr(runStart, m_pos - runStart)); };
        while (true) {
            if (m_pos >= m_text.size()) Fail("the text has no closing quote");
            char c = m_text[m_pos];
            if (c == '"') break;
            if (c != '\\') {
                ++m_pos;
                continue;
            }
            // Must come before the position moves, so that the run ends ahead of the backslash.
            flush();
            if (++m_pos >= m_text.size()) Fail("the text has no closing quote");
            switch (m_text[m_pos++]) {
            case '"':
                out.push_back(u'"');
                break;
            case '\\':
                out.push_back(u'\\');
                break;
            case 'r':
                out.push_back(u'\r');
                break;
            case 'n':
                out.push_back(u'\n');
                break;
            case 't':
                out.push_back(u'\t');
                break;
            case 'u':
                // One escape is one UTF-16 unit: a character above U+FFFF takes two of them, and a
                // lone surrogate, which UTF-8 cannot hold, can be written this way.
                out.push_back(HexUnit());
                break;
            default:
                Fail("unknown escape \\" + std::string(1, m_text[m_pos - 1]));
            }
            runStart = m_pos;
        }
        flush();
        ++m_pos;
        return out;
    }

    [[nodiscard]] std::u16string Name(const char* what) {
        // Names with blanks or other characters outside IsNameChar have to be quoted.
        if (PeekQuote()) return Quoted();
        std::string_view word = Run(IsNameChar);
        if (word.empty()) Fail(std::string("expected ") + what);
        return core::Utf8ToWide(word);
    }

    [[nodiscard]] std::string_view Rest() {
        SkipBlanks();
        std::string_view rest = m_text.substr(m_pos);
        m_pos = m_text.size();
        return rest;
    }

private:
    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsNameChar(char c) {
        // Parentheses are allowed, so a name such as Item(2) needs no quotes.
        return IsLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '(' || c == ')';
    }

    template <class P> std::string_view Run(P accepts) {
        SkipBlanks();
        size_t start = m_pos;
        while (m_pos < m_text.size() && accepts(m_text[m_pos]))
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }

    char16_t HexUnit() {
        // Checked first, so that the parse below does not reach past the line.
        if (m_pos + 4 > m_text.size()) Fail("\\u needs four hexadecimal digits");
        unsigned value = 0;
        auto [end, ec] = std::from_chars(m_text.data() + m_pos, m_text.data() + m_pos + 4, value, 16);
        if (ec != std::errc() || end != m_text.data() + m_pos + 4) Fail("\\u needs four hexadecimal digits");
        m_pos += 4;
        return char16_t(value);
    }

    std::string_view m_text;
    size_t m_pos = 0;
    int m_line;
};

bool ReadBoolean(LineCursor& cursor) {
    std::string_view word = cursor.Word();
    if (word == "True") return true;
    // The words are matched exactly; "true" is refused.
    if (word == "False") return false;
    cursor.Fail("expected True or False, found \"" + std::string(word) + "\"");
}

// Starts from a new StdFont, so properties not named keep its initial values and "Font()" is that
// font unchanged. The order is free, and a property given twice takes the later value.
ole::Ref<StdFont> ReadFont(LineCursor& cursor) {
    auto font = ole::MakeRef<StdFont>();
    cursor.Expect('(', "( after Font");
    if (cursor.Accept(')')) return font;
    do {
        std::string_view field = cursor.Word();
        cursor.Expect('=', "= after a font property");
        // The setters report a bad value as a RuntimeError, which is turned into an error with the
        // line number. Errors from the cursor are of another type and pass through.
        try {
            if (field == "Name")
                font->SetName(cursor.Quoted());
            else if (field == "Size")
                font->SetSize(cursor.Number<double>("a font size"));
            else if (field == "Bold")
                font->SetBold(ReadBoolean(cursor));
            else if (field == "Italic")
                font->SetItalic(ReadBoolean(cursor));
            else if (field == "Underline")
                font->SetUnderline(ReadBoolean(cursor));
            else if (field == "Strikethrough")
                font->SetStrikethrough(ReadBoolean(cursor));
            else if (field == "Charset")
                font->SetCharset(cursor.Number<int16_t>("a character set"));
            else
                cursor.Fail("unknown font property \"" + std::string(field) + "\"");
        } catch (const core::RuntimeError&) {
            cursor.Fail("the font property " + std::string(field) + " is out of range");
        }
    } while (cursor.Accept(','));
    cursor.Expect(')', ", or ) in the font");
    return font;
}

ole::Ref<StdPicture> ReadPicture(LineCursor& cursor) {
    // The token ends at a blank, comma or closing parenthesis, none of them base64 characters, so
    // a picture can also be an array element.
    std::optional<std::string> bytes = DecodeBase64(cursor.Token());
    if (!bytes) cursor.Fail("the picture is not valid base64");
    try {
        return StdPicture::FromFileBytes(std::move(*bytes));
    } catch (const core::RuntimeError& e) {
        cursor.Fail(std::string("the picture cannot be read: ") + e.what());
    }
}

// Declared ahead because ReadArray and ReadValue call each other.
ole::Variant ReadValue(LineCursor& cursor, int depth);

// Reads the lower bound and then the elements, as in "Array 1 (Long 5, Null)" or "Points 0 (10 20,
// 30 40)". The elements of an array each name their type; points are bare pairs.
ole::Array ReadArray(LineCursor& cursor, bool points, int depth) {
    int32_t lowerBound = cursor.Number<int32_t>("the lower bound");
    cursor.Expect('(', "( before the array elements");
    std::vector<POINTAPI> pointItems;
    std::vector<ole::Variant> items;
    if (!cursor.Accept(')')) {
        do {
            // Values inside braces are evaluated left to right, so X is read before Y.
            if (points)
                pointItems.push_back(
                    {cursor.Number<int32_t>("an X value"), cursor.Number<int32_t>("a Y value")});
            else
                items.push_back(ReadValue(cursor, depth + 1));
        } while (cursor.Accept(','));
        cursor.Expect(')', ", or ) in the array");
    }
    size_t count = points ? pointItems.size() : items.size();
    // Summed in 64 bits so that it cannot overflow: a lower bound of 2147483647 allows one element
    // and refuses two. An empty array has no last index to check.
    if (count > 0 && int64_t(lowerBound) + int64_t(count) - 1 > std::numeric_limits<int32_t>::max())
        cursor.Fail("the array's upper bound is out of range");
    return points ? ole::Array::OfPoints(std::move(pointItems), lowerBound)
                  : ole::Array::OfVariants(std::move(items), lowerBound);
}

ole::Variant ReadValue(LineCursor& cursor, int depth) {
    if (depth > kMaxDepth) cursor.Fail("arrays are nested too deeply");
    std::string_view kind = cursor.Word();
    if (kind == "Empty") return ole::Variant();
    if (kind == "Null") return ole::Variant::Null();
    if (kind == "Missing") return ole::Variant::Missing();
    if (kind == "Nothing") return ole::Variant::Nothing();
    if (kind == "Boolean") return ole::Variant(ReadBoolean(cursor));
    if (kind == "Byte") return ole::Variant(cursor.Number<uint8_t>("a number from 0 to 255"));
    if (kind == "Integer") return ole::Variant(cursor.Number<int16_t>("a 16-bit number"));
    if (kind == "Long") return ole::Variant(cursor.Number<int32_t>("a 32-bit number"));
    if (kind == "Single") return ole::Variant(cursor.Number<float>("a single-precision number"));
    if (kind == "Double") return ole::Variant(cursor.Number<double>("a double-precision number"));
    if (kind == "String") return ole::Variant(cursor.Quoted());
    if (kind == "Rect") {
        RECT r;
        // The edges follow one another with blanks between, as in "Rect 0 0 100 50"; a comma would
        // leave the next number empty and fail.
        for (int32_t* v : {&r.Left, &r.Top, &r.Right, &r.Bottom})
            *v = cursor.Number<int32_t>("a rectangle edge");
        return ole::Variant(r);
    }
    if (kind == "Points" || kind == "Array") return ole::Variant(ReadArray(cursor, kind == "Points", depth));
    if (kind == "Font") return ole::Variant(ReadFont(cursor));
    if (kind == "Picture") return ole::Variant(ReadPicture(cursor));
    // The word is empty when the line ends after the equals sign or goes on with something other
    // than a letter.
    cursor.Fail(kind.empty() ? "expected a value" : "unknown value type \"" + std::string(kind) + "\"");
}

std::vector<BagSection> ReadText(std::string_view text, bool sectionsAllowed) {
    // A byte order mark is dropped at the start of the text only.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<BagSection> sections;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line feed is still read, and a line feed at the very end adds no
        // empty line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        // Lets lines ending in a carriage return and line feed read the same as those with a line
        // feed alone.
        if (line.ends_with('\r')) line.remove_suffix(1);
        LineCursor cursor(line, lineNumber);
        // Tested before anything is parsed, so names and texts reach the conversion to UTF-16 as
        // valid UTF-8.
        if (!IsValidUtf8(line)) cursor.Fail("the line is not valid UTF-8");
        // Skipped lines are still counted, which keeps the numbers in errors right. A # starts a
        // comment just at the head of a line; after a value it is refused as extra text.
        if (cursor.AtEnd() || cursor.Accept('#')) continue;
        if (cursor.Accept('[')) {
            if (!sectionsAllowed) cursor.Fail("a section header in a single bag");
            std::u16string name = cursor.Name("a section name");
            cursor.Expect(']', "] after the section name");
            if (!cursor.AtEnd()) cursor.Fail("text after the section header");
            // Section names match without regard to case, so [Main] and [MAIN] clash.
            for (const BagSection& s : sections)
                if (ole::EqualsNoCase(s.name, name)) cursor.Fail("the section appears twice");
            sections.push_back({std::move(name), {}});
            continue;
        }
        std::u16string name = cursor.Name("a property name");
        cursor.Expect('=', "= after the property name");
        ole::Variant value = ReadValue(cursor, 0);
        if (!cursor.AtEnd()) cursor.Fail("text after the value: \"" + std::string(cursor.Rest()) + "\"");
        // Properties ahead of the first header go into a section with an empty name, which is also
        // how a single bag is collected.
        if (sections.empty()) sections.push_back({});
        PropertyBag& bag = sections.back().bag;
        // WriteProperty would quietly replace the earlier value, so a repeated name has to be
        // caught here.
        if (bag.Contains(name)) cursor.Fail("the property appears twice");
        // No default is passed, so the value is stored whatever it is, Empty included.
        bag.WriteProperty(name, value);
    }
    return sections;
}

} // namespace

PropertyBag ReadBagText(std::string_view text) {
    std::vector<BagSection> sections = ReadText(text, false);
    // Headers are refused in this mode, so there is at most one section; a text of blank lines and
    // comments has none and gives an empty bag.
    return sections.empty() ? PropertyBag() : std::move(sections.front().bag);
}

std::vector<BagSection> ReadSettingsText(std::string_view text) {
    return ReadText(text, true);
}

} // namespace host
