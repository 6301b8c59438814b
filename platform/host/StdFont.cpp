/*
 * A font object whose properties scripts reach by name or number through the Members table and C++
 * code through the same setters. Each setter stores its value and then calls Changed, which runs
 * the listener in m_onChanged, so the listener already sees the new state. ToLogFont and
 * CreateHandle translate the current fields into GDI terms on demand; no handle is kept, so a
 * handle made earlier does not follow later changes.
 */
#include "platform/host/StdFont.h"

#include "platform/core/CodePage.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/ole/Binding.h"

namespace host {

StdFont::StdFont(std::u16string name, double size, bool bold, int16_t charset)
    : m_name(std::move(name)), m_size(size), m_bold(bold), m_charset(charset) {}

// Built on the first call and shared by all fonts. The get and let of a property must carry the
// same name and number; the numbers are not consecutive, as 7 is left out before Charset.
const ole::MemberTable& StdFont::Members() const {
    // The font object's standard dispatch identifiers.
    static const ole::MemberTable table(u"StdFont",
                                        {
                                            ole::PropertyGet<&StdFont::Name>(u"Name", 0),
                                            ole::PropertyLet<&StdFont::SetName>(u"Name", 0),
                                            ole::PropertyGet<&StdFont::Size>(u"Size", 2),
                                            ole::PropertyLet<&StdFont::SetSize>(u"Size", 2),
                                            ole::PropertyGet<&StdFont::Bold>(u"Bold", 3),
                                            ole::PropertyLet<&StdFont::SetBold>(u"Bold", 3),
                                            ole::PropertyGet<&StdFont::Italic>(u"Italic", 4),
                                            ole::PropertyLet<&StdFont::SetItalic>(u"Italic", 4),
                                            ole::PropertyGet<&StdFont::Underline>(u"Underline", 5),
                                            ole::PropertyLet<&StdFont::SetUnderline>(u"Underline", 5),
                                            ole::PropertyGet<&StdFont::Strikethrough>(u"Strikethrough", 6),
                                            ole::PropertyLet<&StdFont::SetStrikethrough>(u"Strikethrough", 6),
                                            ole::PropertyGet<&StdFont::Charset>(u"Charset", 8),
                                            ole::PropertyLet<&StdFont::SetCharset>(u"Charset", 8),
                                        });
    return table;
}

void StdFont::SetName(std::u16string name) {
    m_name = std::move(name);
    Changed();
}

void StdFont::SetSize(double points) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too. Zero
    // is refused and 2048 accepted. The check precedes the assignment, so a refused size changes
    // nothing and notifies nobody.
    if (!(points > 0 && points <= 2048)) core::Raise(core::kErrInvalidPropertyValue, u"StdFont");
    m_size = points;
    Changed();
}

void StdFont::SetBold(bool bold) {
    m_bold = bold;
    Changed();
}

void StdFont::SetItalic(bool italic) {
    m_italic = italic;
    Changed();
}

void StdFont::SetUnderline(bool underline) {
    m_underline = underline;
    Changed();
}

void StdFont::SetStrikethrough(bool strikethrough) {
    m_strikethrough = strikethrough;
    Changed();
}

void StdFont::SetCharset(int16_t charset) {
    // The field is 16 bits wide but ToLogFont narrows it to a byte: 256 would turn into 0 there.
    if (charset < 0 || charset > 255) core::Raise(core::kErrInvalidPropertyValue, u"StdFont");
    m_charset = charset;
    Changed();
}

// The copy is independent: Assign does not carry over m_onChanged, so changing the copy does not
// call the original's listener.
ole::Ref<StdFont> StdFont::Clone() const {
    auto copy = ole::MakeRef<StdFont>();
    copy->Assign(*this);
    return copy;
}

// Sets the fields directly instead of through the setters, so the listener runs once, after the
// last field, and never sees a mixture of two fonts. A new property has to be added here and in
// SameAs.
void StdFont::Assign(const StdFont& other) {
    m_name = other.m_name;
    m_size = other.m_size;
    m_bold = other.m_bold;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
    m_strikethrough = other.m_strikethrough;
    m_charset = other.m_charset;
    Changed();
}

// Compares exactly, without regard to the listener: sizes 8 and 8.25 differ here although
// ToLogFont gives both the same height.
bool StdFont::SameAs(const StdFont& other) const {
    return m_name == other.m_name && m_size == other.m_size && m_bold == other.m_bold &&
           m_italic == other.m_italic && m_underline == other.m_underline &&
           m_strikethrough == other.m_strikethrough && m_charset == other.m_charset;
}

LOGFONTA StdFont::ToLogFont(int logPixelsY) const {
    LOGFONTA lf;
    // A negative height asks GDI for character height rather than cell height. Points are rounded
    // to whole ones first: 8.25 becomes 8, and 8 * 96 / 72 = 10.67 is rounded by MulDiv to 11,
    // giving -11.
    lf.lfHeight = -MulDiv(core::RoundToInt32(m_size), logPixelsY, 72);
    lf.lfWeight = m_bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = m_italic ? 1 : 0;
    lf.lfUnderline = m_underline ? 1 : 0;
    lf.lfStrikeOut = m_strikethrough ? 1 : 0;
    lf.lfCharSet = BYTE(m_charset);
    // The limit counts bytes of the ANSI form, so the cut comes after the conversion.
    std::string face = core::WideToAnsi(m_name).substr(0, LF_FACESIZE - 1);
    std::copy(face.begin(), face.end(), lf.lfFaceName);
    return lf;
}

HFONT StdFont::CreateHandle() const {
    // Fixed at 96 dots per inch, where 72 points make 96 pixels. Every call creates a new handle,
    // which the caller has to delete.
    LOGFONTA lf = ToLogFont(96);
    return CreateFontIndirectA(&lf);
}

void StdFont::Changed() {
    if (m_onChanged) m_onChanged();
}

} // namespace host
