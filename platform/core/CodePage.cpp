/*
 * Converts text between UTF-16 and two byte forms: the current ANSI code page and UTF-8. Building
 * a code page decodes each of the 256 byte values once through iconv and fills a table for each
 * direction. Single-byte pages then need lookups alone, while multibyte pages go back to iconv for
 * what the tables can't answer. The ANSI conversions share one current page, which SetAnsiCodePage
 * replaces; the UTF-8 pair works by bit arithmetic and ignores it. Text that can't be converted
 * gets a substitute character and the loop goes on.
 */
#include "platform/core/CodePage.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>

namespace core {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool IsC1(char32_t c) { return c >= 0x80 && c <= 0x9F; }

// Converts one character through iconv; false when the code page has no such character.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        // Throwing from the constructor means the destructor does not run, so iconv_close never
        // sees the invalid descriptor.
        if (m_cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("unknown code page");
    }
    ~Converter() { iconv_close(m_cd); }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Returns the iconv result: 0 on success, else errno.
    int Convert(const char* in, size_t inSize, std::string& out, size_t* used = nullptr) {
        // Returns the descriptor to its initial state, so a call that stopped inside a character
        // leaves nothing behind for the next one.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* inPtr = const_cast<char*>(in);
        size_t inLeft = inSize;
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t r = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Any result but -1 is success. errno is read at once, before another call can change it.
        int err = r == size_t(-1) ? errno : 0;
        if (err == 0) {
            // Flush any shift state.
            iconv(m_cd, nullptr, nullptr, &outPtr, &outLeft);
        }
        out.assign(buffer, outPtr);
        if (used) *used = inSize - inLeft;
        return err;
    }

private:
    iconv_t m_cd;
};

// The byte of each character a code page writes in one byte: a block of 256 characters
// for each high byte that has any, so a lookup is two indexing steps.
// NOTE: a hash lookup per character took half of a 100 000-element save.
class ByteTable {
public:
    // The first byte given for a character stays, as the code page's own byte for it.
    void Add(char16_t c, char byte) {
        auto& block = m_blocks[c >> 8];
        if (!block) {
            block = std::make_unique<std::array<int16_t, 256>>();
            block->fill(kNone);
        }
        int16_t& slot = (*block)[c & 0xFF];
        // The cast to unsigned matters: byte 0xFF as a signed char would be stored as -1, the same
        // as kNone, and look missing.
        if (slot == kNone) slot = static_cast<uint8_t>(byte);
    }
    // False when the code page has no single byte for c.
    bool Find(char16_t c, char& byte) const {
        const auto& block = m_blocks[c >> 8];
        if (!block || (*block)[c & 0xFF] == kNone) return false;
        byte = static_cast<char>((*block)[c & 0xFF]);
        return true;
    }

private:
    static constexpr int16_t kNone = -1;
    std::array<std::unique_ptr<std::array<int16_t, 256>>, 256> m_blocks;
};

// The code page in effect. Single-byte code pages are turned into two tables once,
// so conversions are lookups; multibyte ones convert through iconv character by character.
struct CodePage {
    std::string name;
    bool singleByte = true;
    bool keepsAscii = false;
    std::array<char16_t, 256> toWide{};
    ByteTable toAnsi;

    explicit CodePage(std::string_view iconvName) : name(iconvName) {
        Converter decode("UTF-16LE", name.c_str());
        for (int b = 0; b < 256; ++b) {
            char byte = static_cast<char>(b);
            std::string wide;
            int err = decode.Convert(&byte, 1, wide);
            if (err == EINVAL) singleByte = false; // a lead byte: needs the next one
            // Two bytes are one UTF-16 unit. A byte that decodes to anything else takes the
            // fallback and stays out of toAnsi here.
            if (err == 0 && wide.size() == 2) {
                // iconv writes the low byte first: in Windows-1251, byte 0xC0 gives 0x10 0x04,
                // which joins to U+0410 and is filed in block 0x04, slot 0x10.
                char16_t c = char16_t(uint8_t(wide[0]) | (uint8_t(wide[1]) << 8));
                toWide[b] = c;
                toAnsi.Add(c, byte);
            } else {
                // ASCII bytes fall back to themselves and 0x80..0x9F to the C1 controls; from 0xA0
                // up the result is U+FFFD, which can't be turned back into the byte.
                toWide[b] = b < 0x80 ? char16_t(b) : IsC1(b) ? char16_t(b) : kReplacement;
            }
        }
        keepsAscii = singleByte;
        for (int b = 0; b < 256; ++b)
            if ((b < 0x80) != (toWide[b] < 0x80) || (b < 0x80 && toWide[b] != b)) keepsAscii = false;
        // Bytes the page leaves undefined in 0x80..0x9F read as C1 controls and go back as themselves.
        for (int b = 0x80; b <= 0x9F; ++b)
            if (toWide[b] == b) toAnsi.Add(char16_t(b), static_cast<char>(b));
    }
};

CodePage& Current() {
    static CodePage page("WINDOWS-1251");
    return page;
}

// Writes the low byte first whatever the machine's byte order, to match the UTF-16LE named to
// iconv.
std::string EncodeUtf16(const char16_t* c, size_t n) {
    std::string bytes;
    for (size_t i = 0; i < n; ++i) {
        bytes.push_back(static_cast<char>(c[i] & 0xFF));
        bytes.push_back(static_cast<char>(c[i] >> 8));
    }
    return bytes;
}

// Gives 2 only for a high surrogate directly followed by a low one; a lone surrogate counts as 1.
// The index must be inside the text.
size_t CharLength(std::u16string_view text, size_t i) {
    bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF;
    return pair ? 2 : 1;
}

} // namespace

// The new page is built in full before the assignment, so an unknown name throws and leaves the
// old page in effect.
void SetAnsiCodePage(std::string_view iconvName) { Current() = CodePage(iconvName); }

// The reference is to the current page's own name, so it reads differently after SetAnsiCodePage.
const std::string& AnsiCodePage() { return Current().name; }

bool AnsiKeepsAscii() { return Current().keepsAscii; }

std::u16string AnsiToWide(std::string_view bytes) {
    CodePage& page = Current();
    std::u16string out;
    out.reserve(bytes.size());
    if (page.singleByte) {
        for (unsigned char b : bytes) out.push_back(page.toWide[b]);
        return out;
    }
    Converter decode("UTF-16LE", page.name.c_str());
    for (size_t i = 0; i < bytes.size();) {
        // Try one, then two, then more bytes until a character comes out.
        size_t taken = 0;
        std::string wide;
        for (size_t n = 1; n <= 4 && i + n <= bytes.size(); ++n) {
            size_t used = 0;
            int err = decode.Convert(bytes.data() + i, n, wide, &used);
            // Success without output means the bytes so far only changed the shift state, so a
            // longer run is tried.
            if (err == 0 && !wide.empty()) {
                taken = n;
                break;
            }
            // EILSEQ is final, as further bytes can't repair the sequence. An incomplete one
            // reports EINVAL and the loop adds a byte.
            if (err == EILSEQ) break;
        }
        if (taken == 0) {
            // Only one byte is given up, so decoding can pick up again at the next. A lead byte
            // 0x81 cut off at the end of the text becomes U+0081.
            out.push_back(page.toWide[static_cast<unsigned char>(bytes[i])]);
            ++i;
            continue;
        }
        for (size_t k = 0; k + 1 < wide.size(); k += 2)
            out.push_back(char16_t(uint8_t(wide[k]) | (uint8_t(wide[k + 1]) << 8)));
        i += taken;
    }
    return out;
}

std::string WideToAnsi(std::u16string_view text) {
    CodePage& page = Current();
    std::string out;
    out.reserve(text.size());
    // Opened at the first character the table can't answer, so text made of single-byte characters
    // never needs iconv.
    std::unique_ptr<Converter> encode;
    for (size_t i = 0; i < text.size();) {
        size_t n = CharLength(text, i);
        char byte = 0;
        if (n == 1 && page.toAnsi.Find(text[i], byte)) {
            out.push_back(byte);
        } else if (page.singleByte) {
            // A surrogate pair comes here as one character and yields a single '?'.
            out.push_back('?');
        } else {
            if (!encode) encode = std::make_unique<Converter>(page.name.c_str(), "UTF-16LE");
            std::string bytes;
            std::string wide = EncodeUtf16(text.data() + i, n);
            if (encode->Convert(wide.data(), wide.size(), bytes) == 0)
                out += bytes;
            else
                out.push_back('?');
        }
        i += n;
    }
    return out;
}

std::u16string Utf8ToWide(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char b = text[i];
        // The lead byte's top bits give the number of bytes to follow: 0xD0 gives 1, 0xE2 gives 2,
        // 0xF0 gives 3. A continuation byte in this place, such as 0x82, gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) >> 6) != 2) {
                ok = false;
                break;
            }
            // Each byte adds six bits: 0xD0 0x90 starts as 0x10 and becomes 0x410.
            c = (c << 6) | (text[i + k] & 0x3F);
        }
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // The test of ok must come first, because extra may be -1 and would index before the
        // array. The minimum rejects overlong forms such as 0xC0 0x80 for U+0000.
        if (!ok || c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Skips one byte, not the whole sequence, so a cut-off 0xE2 0x82 gives two U+FFFD.
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            // Splits the remaining 20 bits in two: U+1F600 leaves 0xF600, which gives 0xD83D and
            // 0xDE00.
            c -= 0x10000;
            out.push_back(char16_t(0xD800 + (c >> 10)));
            out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(char16_t(c));
        }
        i += extra + 1;
    }
    return out;
}

std::string WideToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = CharLength(text, i);
        char32_t c = text[i];
        // Joins the pair again: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (n == 2) c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF) c = kReplacement; // a lone surrogate
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // The prefix marks the length and the rest is split into groups of six bits: U+0410
            // becomes 0xD0 0x90.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // U+1F600 comes out as 0xF0 0x9F 0x98 0x80.
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        i += n;
    }
    return out;
}

} // namespace core
