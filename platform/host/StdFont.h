#pragma once
// The font object of the automation runtime: a face name, a point size and the style
// flags. Controls own their font objects: setting a control's font stores a copy, and
// the control listens to its own copy, so `ctl.Font()->SetBold(true)` shows at once.
#include "platform/gdi/GdiDefs.h"
#include "platform/ole/Dispatch.h"

#include <cstdint>
#include <functional>
#include <string>

namespace host {

class StdFont : public ole::Dispatch {
public:
    StdFont() = default;
    StdFont(std::u16string name, double size, bool bold = false, int16_t charset = ANSI_CHARSET);

    [[nodiscard]] const ole::MemberTable& Members() const override;

    [[nodiscard]] std::u16string Name() const { return m_name; }
    void SetName(std::u16string name);
    [[nodiscard]] double Size() const { return m_size; }
    void SetSize(double points); // error 380 unless 0 < points <= 2048
    [[nodiscard]] bool Bold() const { return m_bold; }
    void SetBold(bool bold);
    [[nodiscard]] bool Italic() const { return m_italic; }
    void SetItalic(bool italic);
    [[nodiscard]] bool Underline() const { return m_underline; }
    void SetUnderline(bool underline);
    [[nodiscard]] bool Strikethrough() const { return m_strikethrough; }
    void SetStrikethrough(bool strikethrough);
    [[nodiscard]] int16_t Charset() const { return m_charset; }
    void SetCharset(int16_t charset); // error 380 outside 0..255

    [[nodiscard]] ole::Ref<StdFont> Clone() const;
    // Takes every property of other, with one change notification.
    void Assign(const StdFont& other);
    [[nodiscard]] bool SameAs(const StdFont& other) const;

    // Called after every change; the owning control sets it and clears it before it goes.
    void SetChangeHandler(std::function<void()> handler) { m_onChanged = std::move(handler); }

    // The LOGFONT for a device with logPixelsY dots per inch: height = -MulDiv(size rounded,
    // logPixelsY, 72); weight 700 or 400; the face in the ANSI code page, at most 31 bytes.
    [[nodiscard]] LOGFONTA ToLogFont(int logPixelsY) const;
    // A GDI font for the screen (96 dots per inch); the caller deletes it.
    [[nodiscard]] HFONT CreateHandle() const;

private:
    void Changed();

    // fontconfig's generic sans family: whatever the system takes for its plain sans face.
    std::u16string m_name = u"Sans";
    double m_size = 8.25;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethrough = false;
    int16_t m_charset = ANSI_CHARSET;
    std::function<void()> m_onChanged;
};

} // namespace host
