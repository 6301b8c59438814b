/*
 * Connects the editing model and the layout arithmetic to a window: messages become model edits,
 * and the result is measured, scrolled and painted. Edits and caret moves end in Edited, which
 * remeasures changed text, brings the caret into view, invalidates and then raises Change.
 * Painting and mouse hits share m_prefix and StartX, so a click lands on the character drawn
 * there. m_prefix must therefore match the model's text whenever either is used.
 */
#include "platform/host/TextBox.h"

#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/FontScope.h"
#include "platform/host/InputArgs.h"
#include "platform/user/DisplayBackend.h"

namespace host {

namespace {

constexpr const char* kTextBoxClass = "TarnTextBox";
// The text sits this far inside the client area.
constexpr int32_t kMarginX = 2;
constexpr int32_t kMarginY = 1;

using Motion = TextEditModel::Motion;

std::u16string ClipboardText() {
    return core::Utf8ToWide(user::Backend().ClipboardText());
}

void SetClipboard(const std::u16string& text) {
    user::Backend().SetClipboardText(core::WideToUtf8(text));
}

bool KeyHeld(int vk) {
    // GetKeyState sets the high bit of its 16-bit result while the key is down, which makes it
    // negative; the toggle state in the low bit does not count.
    return GetKeyState(vk) < 0;
}

} // namespace

TextBox::TextBox() : WindowedControl(kTextBoxClass) {
    SetBackColor(0x80000005);
    SetForeColor(0x80000008);
}

// The box starts out showing its own name. The text goes straight to the model, so no Change is
// raised, and Measure has to be called here because Edited is bypassed.
void TextBox::Attached() {
    WindowedControl::Attached();
    m_model.SetText(Name());
    Measure();
}

DWORD TextBox::ExStyle() const {
    return m_borderStyle ? WS_EX_CLIENTEDGE : 0;
}

HCURSOR TextBox::DefaultCursor() const {
    return LoadCursorA(0, IDC_IBEAM);
}

// Setting the same text again still moves the caret to the start and scrolls back, but raises no
// Change.
void TextBox::SetText(std::u16string text) {
    bool changed = m_model.SetText(std::move(text));
    m_scroll = 0;
    Edited(changed);
}

void TextBox::SetSelStart(int32_t start) {
    m_model.SetSelStart(start);
    Edited(false);
}

void TextBox::SetSelLength(int32_t length) {
    m_model.SetSelLength(length);
    Edited(false);
}

void TextBox::SetSelText(std::u16string_view text) {
    Edited(m_model.ReplaceSelection(text));
}

void TextBox::SetMaxLength(int32_t length) {
    if (length < 0) core::Raise(core::kErrInvalidPropertyValue);
    m_model.SetMaxLength(length);
}

void TextBox::SetAlignment(TextAlign alignment) {
    if (alignment < TextAlign::Left || alignment > TextAlign::Centre)
        core::Raise(core::kErrInvalidPropertyValue);
    m_alignment = alignment;
    Invalidate();
}

void TextBox::SetBorderStyle(int16_t style) {
    m_borderStyle = style ? 1 : 0;
    ReapplyStyle();
}

// The text is the same but its widths are not, so Measure is called here; Edited(false) would
// scroll by the old font's widths.
void TextBox::FontChanged() {
    Measure();
    Edited(false);
}

void TextBox::PixelRectChanged() {
    WindowedControl::PixelRectChanged();
    // A new size changes the view's width, so the scroll is worked out again to keep the caret
    // visible.
    Edited(false);
}

// Measures each UTF-16 unit by itself in the ANSI code page and sums the widths. The result has
// one more entry than the text, so m_prefix.back() exists for an empty text and the caret is a
// valid index even at the end.
void TextBox::Measure() {
    const std::u16string& text = m_model.Text();
    std::vector<int32_t> widths(text.size());
    HDC dc = CreateCompatibleDC(0);
    {
        FontScope font(dc, *Font());
        SIZE size{};
        for (size_t i = 0; i < text.size(); ++i) {
            std::string ansi = core::WideToAnsi(std::u16string_view(text).substr(i, 1));
            GetTextExtentPoint32A(dc, ansi.c_str(), int(ansi.size()), &size);
            widths[i] = size.cx;
        }
        // The loop does not run for an empty text, so the line height is taken separately from an
        // empty string.
        GetTextExtentPoint32A(dc, "", 0, &size);
        m_lineHeight = size.cy;
    }
    DeleteDC(dc);
    m_prefix = PrefixWidths(widths);
}

// Without a window the client rectangle stays zero and the result is 0, not -4. A client 100
// pixels wide leaves 96.
int32_t TextBox::ViewWidth() const {
    RECT client{};
    if (Hwnd()) GetClientRect(Hwnd(), &client);
    return std::max(0, client.Right - 2 * kMarginX);
}

int32_t TextBox::StartX() const {
    return kMarginX + TextStart(m_prefix.back(), ViewWidth(), m_alignment, m_scroll);
}

void TextBox::Edited(bool changed) {
    // Measuring comes first because the caret may already be past the old boundaries: a sixth
    // character typed at the end puts it at 6, while the old m_prefix stops at index 5.
    if (changed) Measure();
    m_scroll = ScrollToShow(m_prefix[size_t(m_model.Caret())], m_prefix.back(), ViewWidth(), m_scroll);
    Invalidate();
    // Change comes last, so a handler that reads or sets the text finds measurements and scroll up
    // to date.
    if (changed && Change) Change();
}

void TextBox::PaintClient(HDC hdc, const RECT&) {
    RECT client;
    GetClientRect(Hwnd(), &client);
    const std::u16string& text = m_model.Text();
    const bool focused = HasFocus();
    const int32_t x = StartX();
    DrawTextLine(hdc, *Font(), TextRgb(), {x, kMarginY}, client, text);
    // The selection and the caret show only while the box has the focus.
    if (!focused) return;
    // The selected part is drawn again over the plain line, starting at its own boundary so that
    // its characters keep their places.
    if (m_model.SelLength() > 0) {
        size_t from = size_t(m_model.SelStart()), to = from + size_t(m_model.SelLength());
        RECT band{x + m_prefix[from], kMarginY, x + m_prefix[to], kMarginY + m_lineHeight};
        FillWithColor(hdc, band, GetSysColor(COLOR_HIGHLIGHT));
        DrawTextLine(hdc, *Font(), GetSysColor(COLOR_HIGHLIGHTTEXT), {band.Left, kMarginY}, band,
                     std::u16string_view(text).substr(from, to - from));
    }
    // The caret is held to the client area's last column, so it stays visible when the box is too
    // narrow for its text area.
    int32_t caret = std::min(x + m_prefix[size_t(m_model.Caret())], client.Right - 1);
    FillWithColor(hdc, {caret, kMarginY, caret + 1, kMarginY + m_lineHeight}, ForeRgb());
}

bool TextBox::PreviewMouse(UINT msg, WPARAM wParam, POINT point) {
    if (!IsEnabledInTree()) return false;
    // Subtracting StartX removes margin, alignment and scroll together: with the text scrolled by
    // 30, StartX is -28 and a click at 12 is text position 40.
    int32_t at = BoundaryAt(m_prefix, point.x - StartX());
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
        m_selecting = true;
        m_model.PlaceCaret(at, (wParam & MK_SHIFT) != 0);
        // A drag needs both a press that began in this box and the button still down, so moving in
        // with the button held from elsewhere selects nothing.
        Edited(false);
    } else if (msg == WM_MOUSEMOVE && m_selecting && (wParam & MK_LBUTTON)) {
        m_model.PlaceCaret(at, true);
        Edited(false);
    } else if (msg == WM_LBUTTONUP) {
        m_selecting = false;
    }
    return false;
}

void TextBox::AfterKey(UINT msg, int16_t code) {
    if (msg == WM_KEYDOWN) OnKeyDown(code);
    if (msg == WM_CHAR) OnChar(code);
}

void TextBox::OnKeyDown(int16_t code) {
    const bool shift = KeyHeld(VK_SHIFT), ctrl = KeyHeld(VK_CONTROL);
    std::u16string clipboard;
    switch (code) {
    case VK_LEFT:
        m_model.Move(ctrl ? Motion::WordLeft : Motion::Left, shift);
        return Edited(false);
    case VK_RIGHT:
        m_model.Move(ctrl ? Motion::WordRight : Motion::Right, shift);
        return Edited(false);
    case VK_HOME:
        m_model.Move(Motion::Home, shift);
        return Edited(false);
    case VK_END:
        m_model.Move(Motion::End, shift);
        return Edited(false);
    case VK_DELETE:
        if (!shift) return Edited(m_model.Delete());
        if (m_model.Cut(clipboard)) SetClipboard(clipboard);
        // Cut leaves clipboard empty when nothing is selected, so Shift+Delete then reports no
        // change.
        return Edited(!clipboard.empty());
    case VK_INSERT:
        // Ctrl+Insert and Shift+Insert reuse the Ctrl+C and Ctrl+V character codes, which keeps
        // copy and paste in one place.
        if (ctrl) return OnChar(3);
        if (shift) return OnChar(22);
        return;
    default:
        return;
    }
}

void TextBox::OnChar(int16_t code) {
    std::u16string clipboard;
    switch (code) {
    case '\b':
        return Edited(m_model.Backspace());
    case 3: // Ctrl+C
        m_model.Copy(clipboard);
        if (!clipboard.empty()) SetClipboard(clipboard);
        return;
    case 22: // Ctrl+V
        return Edited(m_model.ReplaceSelection(ClipboardText()));
    case 24: // Ctrl+X
        if (m_model.Cut(clipboard)) SetClipboard(clipboard);
        return Edited(!clipboard.empty());
    default:
        // Enter, Escape and the other control characters type nothing in one line.
        if (code < ' ' || code == 127 || code > 255) return;
        // The code is a single ANSI byte, hence the limit of 255, and is converted to UTF-16
        // before it replaces the selection.
        return Edited(m_model.ReplaceSelection(core::AnsiToWide(std::string(1, char(code)))));
    }
}

LRESULT TextBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The caret and the selection show only with the focus.
    if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) Invalidate();
    // The button may be released over another window once focus is lost, so the drag ends here.
    if (msg == WM_KILLFOCUS) m_selecting = false;
    return WindowedControl::HandleMessage(msg, wParam, lParam);
}

} // namespace host
